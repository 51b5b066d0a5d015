// Numbers as a listener must hear them: a power of ten, in whichever form a bank writes it,
// is said in words; every other text is said as written.

#include "ui/SpokenNumbers.h"

#include "banks/Banks.h"
#include "quiz/Module1.h"
#include "support/BankChecks.h"
#include "support/PowersOfTen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Module1;
using testing_support::QuestionText;

// The forms of the banks: a mantissa times 10, by "*" without blanks or by "x" between
// blanks, to a negative power of one to three digits; in an answer alone, and in a sentence
// before a comma or a full stop. No bank writes a positive power, which reads the same.
TEST(SpokenNumbers, PowersOfTenAreSaidInWords)
{
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1.1*10^-15", "1.1 times 10 to the power -15"},
        {"4.3*10^-9", "4.3 times 10 to the power -9"},
        {"5.7*10^-236", "5.7 times 10 to the power -236"},
        {"9.0 x 10^-11", "9.0 times 10 to the power -11"},
        {"with 2 degrees of freedom, p = 1.1*10^-7.", "with 2 degrees of freedom, p = 1.1 times 10 to the power -7."},
        {"p = 5.7*10^-236, overwhelming evidence.", "p = 5.7 times 10 to the power -236, overwhelming evidence."},
        {"its p value would be 4.7*10^-69.  The means", "its p value would be 4.7 times 10 to the power -69.  The means"},
        {"F = 16.8, p = 2.6*10^-7 and 9.0 x 10^-11", "F = 16.8, p = 2.6 times 10 to the power -7 and 9.0 times 10 to the power -11"},
        {"2.4*10^6 people", "2.4 times 10 to the power 6 people"},
    };
    // clang-format on
    for (const auto& [written, words] : cases)
        EXPECT_EQ(ui::spokenNumbers(written), words) << written;
}

// Other powers, products and numbers that stand beside a 10 are said as written.
TEST(SpokenNumbers, OtherTextsAreSaidAsWritten)
{
    for (const char* written : {
             "(15 x 10.4^2 + 8 x 8.7^2)/23 = 96.87",
             "sqrt(391.2 x (1/100 + 1/100)) = 2.797",
             "0.5^6",
             "0.5^500",
             "1/8 = (1/2)^3",
             "((O - E)^2)/E",
             "sp^2 = ((n1 - 1)s1^2 + (n2 - 1)s2^2)/(n1 + n2 - 2).",
             "25*(0.05^2 + 0.63^2)/3 = 10.73",
             "fewer than 50 happens once in 10 runs",
             "0.000002",
             "",
         })
        EXPECT_EQ(ui::spokenNumbers(written), written);
}

// The bank's text: the stem or an answer's hint read on across its lines, or the answer.
std::string textOf(const testing_support::StoredQuestion& q, const QuestionText& text)
{
    const auto answer = static_cast<std::size_t>(text.answer - 1);
    switch (text.kind) {
    case QuestionText::Kind::Stem:
        return testing_support::joined(q.lines);
    case QuestionText::Kind::Answer:
        return q.answers.at(answer);
    case QuestionText::Kind::Hint:
        return testing_support::joined(q.hints.at(answer));
    }
    return {};
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Every text of the ten banks is heard as written, but for each power of ten of the table,
// which is heard in its words; and the table holds every power of ten the banks write.
TEST(SpokenNumbers, EveryPowerOfTenOfTheBanksIsHeardInWords)
{
    std::vector<QuestionText> texts = {{QuestionText::Kind::Stem, 0}};
    for (Integer a = 1; a <= 5; ++a) {
        texts.push_back(testing_support::answerText(a));
        texts.push_back(testing_support::hintText(a));
    }
    std::size_t found = 0;
    for (const Category& category : categories) {
        for (Integer n = 1; n <= QuestionsPerBank; ++n) {
            const testing_support::StoredQuestion q = testing_support::storeThrough(category.bank, n);
            for (const QuestionText& text : texts) {
                const std::string written = textOf(q, text);
                SCOPED_TRACE(std::string(category.title) + ", question " + std::to_string(n) + ": " + written);
                std::string heard = written;
                std::size_t rows = 0;
                for (const testing_support::WrittenPower& power : testing_support::powersOfTen) {
                    if (power.category != category.title || power.question != n || !(power.text == text))
                        continue;
                    ++rows;
                    const auto at = heard.find(power.written);
                    ASSERT_NE(at, std::string::npos) << power.written << " is not written there";
                    heard.replace(at, power.written.size(), power.words);
                }
                EXPECT_EQ(rows, occurrences(written, "10^")) << "the powers of ten of the text against the table";
                found += rows;
                EXPECT_EQ(ui::spokenNumbers(written), heard);
            }
        }
    }
    EXPECT_EQ(found, testing_support::powersOfTen.size()) << "rows of the table that stand in no bank";
}

} // namespace
