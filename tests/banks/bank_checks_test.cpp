// The shared checks of the banks read a question as a reader does: words that a line break
// parts are still read together.

#include "quiz/QuestionBank.h"
#include "support/BankChecks.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Module1;

// Thirty questions, of which question 12 ends a sentence of its stem at the end of a line,
// and parts "standard deviation" over two lines of its right hint.
void splitClaimBank()
{
    static const QuestionSheet sheet = [] {
        QuestionSheet questions;
        for (Question& q : questions)
            q = {.correct = 1,
                 .lines = {"The t value of two samples of 100 observations each is"},
                 .answers = {"6.94", "1.40", "0.56", "0.09", "0.005"},
                 .hints = {{{"Yes, t = 6.94."}, {"No."}, {"No."}, {"No."}, {"No."}}}};
        questions[11].lines = {"Two samples of 100 observations each have the means 24.2 and 43.6.", "The t value is"};
        questions[11].hints[0] = {"Yes, the difference has the standard", "deviation 2.797 and t = 19.4/2.797."};
        return questions;
    }();
    storeSelected(sheet);
}

void expectNoStandardDeviationOfTheDifference()
{
    testing_support::expectNoTextMatches(
        splitClaimBank, {{"difference has the standard deviation", {"the difference has the standard deviation"}}});
}

TEST(BankChecks, ATextPatternFindsWordsThatALineBreakParts)
{
    EXPECT_NONFATAL_FAILURE(expectNoStandardDeviationOfTheDifference(),
                            "\"Yes, the difference has the standard deviation 2.797 and t = 19.4/2.797.\" matches");
}

const std::vector<testing_support::Forbidden> oneBlankAfterASentence = {{R"([.?!] [^ ])", {"43.6. The"}}};

void expectNoLineWithOneBlankAfterASentence()
{
    testing_support::expectNoLineMatches(splitClaimBank, oneBlankAfterASentence);
}

void expectNoTextWithOneBlankAfterASentence()
{
    testing_support::expectNoTextMatches(splitClaimBank, oneBlankAfterASentence);
}

// The blanks that set a sentence off are those of its line: one that ends a line has none
// after it, though a reader goes on past one blank.
TEST(BankChecks, ALinePatternReadsEachLineAsItIsSet)
{
    expectNoLineWithOneBlankAfterASentence();
    EXPECT_NONFATAL_FAILURE(expectNoTextWithOneBlankAfterASentence(),
                            "\"Two samples of 100 observations each have the means 24.2 and 43.6. The t value is\"");
}

void expectNoLineOpeningDeviation()
{
    testing_support::expectNoTextMatches(splitClaimBank, {{"^deviation", {"the standard deviation"}}});
}

// A pattern written for the start of a line would find nothing in a text that reads on.
TEST(BankChecks, APatternThatCatchesNoneOfItsExamplesFails)
{
    EXPECT_NONFATAL_FAILURE(expectNoLineOpeningDeviation(), "^deviation does not catch \"the standard deviation\"");
}

} // namespace
