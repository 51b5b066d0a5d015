/*
 * Checks the stored bank of thirty questions on producing data against fixed expectations. Each
 * test fetches questions through storeThrough or allHints and compares their stems, answers and
 * hints. The file starts with a table of right answers and line counts, then checks the shared
 * text conventions, and then quotes three questions in full. Targeted checks follow: particular
 * answer keys and hints must say what the subject needs, and no wrong answer may also be right.
 */
#include "banks/Banks.h"
#include "quiz/Module1.h"
#include "support/BankChecks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace testing_support;
using Module1::ch4Questions;

TEST(ProducingData, EveryQuestionHasItsRightAnswerAndLineCounts)
{
    // Each row gives the question number, the opening words of its stem, the number of the right
    // answer, the count of stem lines and the line count of each of the five hints. For question
    // 16 that reads: answer 2 is right, the stem takes two lines, and answer 2's hint takes four
    // lines while the others take one or two, as the full quotation below confirms.
    expectRows(ch4Questions,
               {
                   {1, "A sample is usually", 1, 1, {2, 1, 1, 1, 1}},
                   {2, "Sampling is widely used because it", 4, 1, {1, 1, 1, 1, 1}},
                   {3, "The patients in a control group do not", 3, 1, {1, 1, 1, 1, 1}},
                   {4, "When researchers try to measure the effects of", 2, 3, {2, 2, 1, 1, 2}},
                   {5, "When researchers examine the effects of diet on health", 4, 2, {2, 2, 2, 2, 2}},
                   {6, "In double-blind medical studies, the doctors and patients", 3, 1, {2, 1, 2, 1, 1}},
                   {7, "When people respond positively to an ineffective medical treatment", 1, 2, {1, 1, 2, 2, 1}},
                   {8, "Selection bias can easily occur with", 3, 1, {1, 1, 1, 1, 1}},
                   {9, "Computer random number generators use", 5, 1, {1, 1, 1, 1, 1}},
                   {10, "Computer random number generators are used to reduce", 3, 1, {1, 1, 3, 2, 1}},
                   {11, "A survey of graduating seniors about their college experience", 4, 2, {2, 2, 1, 3, 2}},
                   {12, "A survey of the romantic feelings of the elderly", 4, 2, {2, 1, 1, 2, 1}},
                   {13, "A study of the occupations of a college's graduates", 5, 2, {2, 2, 1, 1, 1}},
                   {14, "The Literary Digest is legendary among statisticians", 3, 2, {2, 1, 2, 1, 1}},
                   {15, "A public opinion survey is least likely", 1, 1, {2, 1, 2, 2, 2}},
                   {16, "A study of the effects of youth soccer", 2, 2, {2, 4, 1, 1, 1}},
                   {17, "In a simple random sample, each member", 2, 1, {1, 1, 1, 1, 1}},
                   {18, "In a systematic random sample, a population list", 5, 1, {1, 1, 1, 1, 1}},
                   {19, "An interview of every 50th student", 5, 2, {2, 2, 3, 1, 1}},
                   {20, "One problem with quota sampling is that it", 2, 1, {1, 3, 3, 1, 1}},
                   {21, "A random sample of 100 college students", 4, 4, {2, 1, 1, 2, 2}},
                   {22, "A study found that coffee drinkers", 3, 4, {1, 2, 2, 2, 2}},
                   {23, "A study of college seniors", 2, 3, {3, 3, 2, 3, 2}},
                   {24, "A study of first-grade students", 1, 3, {2, 3, 2, 2, 2}},
                   {25, "To compare prices at two grocery stores", 5, 4, {1, 2, 2, 2, 2}},
                   {26, "A study of the 30 largest U.S. companies", 4, 4, {2, 2, 2, 2, 2}},
                   {27, "A researcher tried to determine whether major league", 3, 3, {2, 2, 3, 3, 2}},
                   {28, "A study of tomato yields", 4, 2, {2, 2, 2, 3, 2}},
                   {29, "A newspaper reported the results of an online poll", 1, 2, {3, 1, 3, 2, 2}},
                   {30, "A comparison of a sample of first-year and fourth-year", 1, 3, {2, 3, 2, 3, 3}},
               });
}

TEST(ProducingData, TextsKeepTheWidthsAndHintOpenings)
{
    // Only the two openings are set here; every other field of the rules keeps its default.
    TextRules rules;
    // Every right-answer hint must open with "Yes, " and every wrong-answer hint with "No, ", as
    // each hint quoted below does.
    rules.rightOpening = "Yes, ";
    rules.wrongOpening = "No, ";
    expectTextConventions(ch4Questions, rules);
}

// The question lines are the stem of a sentence that each answer completes.
TEST(ProducingData, AnswersCompleteTheStem)
{
    // A sentence end followed by a single blank and then a capital or digit means the sentences
    // were parted by one blank only. The texts must use two blanks, as in "...100 items.  The main
    // problem" of question 25.
    const std::regex oneBlankBetweenSentences{R"([.!?] [A-Z0-9])"};
    for (Integer n = 1; n <= 30; ++n) {
        // SCOPED_TRACE tags each failure with its question, so the loop keeps going and reports
        // every failing question.
        SCOPED_TRACE("question " + std::to_string(n));
        const StoredQuestion q = storeThrough(ch4Questions, n);
        // ASSERT rather than EXPECT, because the back() call below needs a non-empty stem.
        ASSERT_FALSE(q.lines.empty());
        const char last = joined(q.lines).back();
        // The stem must end in a letter, with no colon or period, so that the answer can carry on
        // the sentence. The cast keeps std::isalpha defined for bytes above 127.
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(last))) << "stem ends in '" << last << "'";
        for (const auto& answer : q.answers) {
            ASSERT_FALSE(answer.empty());
            // Each answer ends the sentence with a period and starts in lower case, or with a
            // digit as in "100 items isn't a big enough sample."
            EXPECT_EQ(answer.back(), '.') << answer;
            const auto first = static_cast<unsigned char>(answer.front());
            EXPECT_TRUE(std::islower(first) || std::isdigit(first)) << answer;
        }
        // The stem lines and every hint line are checked together for spacing; the answers are
        // left out of this check.
        Lines texts = q.lines;
        for (const auto& hint : q.hints)
            texts.insert(texts.end(), hint.begin(), hint.end());
        for (const auto& text : texts) {
            EXPECT_FALSE(std::regex_search(text, oneBlankBetweenSentences)) << text;
            // Three blanks in a row are never allowed, even where two would part sentences.
            EXPECT_EQ(text.find("   "), std::string::npos) << text;
        }
    }
}

TEST(ProducingData, QuotedQuestionsWordForWord)
{
    // The arguments are the question number, the right answer, the exact stem lines, the five
    // answers, and the five hints as lists of lines. Any difference in wording or spacing fails.
    expectQuestion(ch4Questions, 3, 3, {"The patients in a control group do not"},
                   {"eat for the duration of the study.", "read for the duration of the study.",
                    "receive the treatment being tested.", "receive placebos.", "report their condition."},
                   {{{"No, some studies last years!"},
                     {"No, some studies last years!"},
                     {"Yes, they get a placebo or the usual care, so the new treatment can be judged."},
                     {"No, they often do: a placebo keeps them from knowing which group they are in."},
                     {"No, they would not be useful if their condition wasn't recorded."}}});

    // Question 16's second hint must keep two blanks after "nonparticipants." inside its line.
    expectQuestion(ch4Questions, 16, 2,
                   {"A study of the effects of youth soccer on self-esteem that compares the",
                    "self-esteem of participants and nonparticipants is likely to have"},
                   {"experimenter effects.", "self-selection bias.", "placebo bias.", "small-sample bias.",
                    "double-blind controls."},
                   {{{"No, experimenter effects involve biases arising from the experimenter's",
                      "expectations affecting the results."},
                     {"Yes, the self-esteem of children who choose to participate may differ",
                      "systematically from the self-esteem of nonparticipants.  If so, we won't",
                      "know whether the observed differences are due to the participation or to",
                      "the kinds of children that participate."},
                     {"No, what is the placebo?"},
                     {"No, the sample size doesn't cause the sample to be biased!"},
                     {"No, the children will know whether they are playing soccer!"}}});

    expectQuestion(ch4Questions, 25, 5,
                   {"To compare prices at two grocery stores, a student walked through one store",
                    "recording the prices of 100 items that caught his eye and then went to the",
                    "second store and recorded the prices of these 100 items.  The main problem", "with this study is"},
                   {"1 student isn't a big enough sample.", "2 stores isn't a big enough sample.",
                    "100 items isn't a big enough sample.", "the student was male.", "selection bias."},
                   {{{"No, 1 student is enough.  Think about how the items were chosen."},
                     {"No, we are only interested in comparing two stores.  Think about how the",
                      "items were chosen for this study."},
                     {"No, 100 items is a large enough sample of items.  Think about how the",
                      "items were chosen for this study."},
                     {"No, a study in which a female followed this procedure would have the",
                      "same problems.  Think about how the items were chosen."},
                     {"Yes, the items that caught his eye are more likely to be brightly",
                      "advertised specials, giving the first store an advantage."}}});
}

// Flaws that would be right as well: visitors choose to answer an online poll, and
// fourth-year students differ from first-year ones in age and in who stayed at college.
// None of them may stand as a wrong answer.
TEST(ProducingData, NoDistractorIsAlsoRight)
{
    struct Case {
        // Each case gives one question and the terms that name a flaw which would also be a
        // correct answer to it.
        Integer number;
        std::vector<std::string> alsoRight;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {29, {"self-selection", "voluntary", "confounding", "survivor"}},
        {30, {"selection", "confounding", "survivor"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("question " + std::to_string(c.number));
        const StoredQuestion q = storeThrough(ch4Questions, c.number);
        // Answers are numbered from 1, so a - 1 indexes the vector. The right answer is skipped,
        // since it may well name one of these flaws.
        for (Integer a = 1; a <= 5; ++a) {
            if (a == q.correct)
                continue;
            const std::string& answer = q.answers[static_cast<std::size_t>(a - 1)];
            // Matching is by case-sensitive substring, so "selection" also catches
            // "self-selection" in a wrong answer of question 30.
            for (const std::string& term : c.alsoRight)
                EXPECT_EQ(answer.find(term), std::string::npos) << answer;
        }
    }
}

// A control group may get a placebo or the usual treatment: what it never gets is the
// treatment under test, and the hint of "placebos" says why that answer is wrong.
TEST(ProducingData, ControlGroupKeyHoldsForPlaceboAndActiveControls)
{
    const StoredQuestion q = storeThrough(ch4Questions, 3);
    // The key is the answer at index correct - 1. It must name the tested treatment, as answer 3,
    // "receive the treatment being tested.", does.
    const std::string& key = q.answers[static_cast<std::size_t>(q.correct - 1)];
    EXPECT_NE(key.find("the treatment being tested"), std::string::npos) << key;
    EXPECT_NE(joined(rightHint(q)).find("placebo"), std::string::npos) << joined(rightHint(q));
    // The loop does not skip the key and looks at every answer that mentions placebos, here answer
    // 4, "receive placebos.". That answer's hint must say control patients often do get one, and
    // must not use "valid".
    for (std::size_t a = 0; a < 5; ++a) {
        if (q.answers[a].find("placebo") == std::string::npos)
            continue;
        const std::string hint = joined(q.hints[a]);
        EXPECT_NE(hint.find("often"), std::string::npos) << hint;
        EXPECT_EQ(hint.find("valid"), std::string::npos) << hint;
    }
}

// Known but unequal chances of being chosen still favour some groups: a hint that says no
// group is favoured gives every member the same chance.
TEST(ProducingData, NoGroupIsFavouredOnlyWhenEveryoneHasTheSameChance)
{
    // Either "same chance" or "equal chance" counts, as whole words.
    const std::regex sameChance{R"(\b(same|equal) chance\b)"};
    // allHints yields every hint of the bank keyed by its place; where(place) labels a failure
    // with that place.
    for (const auto& [place, hint] : allHints(ch4Questions)) {
        const std::string text = joined(hint);
        // Only hints that claim no group is favored (spelt "favored") are checked. Other hints
        // need not mention chance.
        if (text.find("no group is favored") != std::string::npos) {
            EXPECT_TRUE(std::regex_search(text, sameChance)) << where(place) << ": " << text;
        }
    }
}

// Survivor bias is selection by how things turned out: today's largest companies are mostly,
// not all, ones that grew fast, and the list leaves out those that shrank or failed.
TEST(ProducingData, SurvivorBiasIsSelectionByOutcome)
{
    const StoredQuestion q = storeThrough(ch4Questions, 26);
    // ASSERT stops the test if the key is not the survivor-bias answer, because the hint checks
    // below only make sense for it.
    ASSERT_EQ(q.answers[static_cast<std::size_t>(q.correct - 1)], "survivor bias.");
    const std::string hint = joined(rightHint(q));
    // "mostly" must be present and the absolute "are the ones that" absent, so the hint does not
    // claim that every large company grew fast. "failed" must appear to name those the list leaves
    // out.
    EXPECT_NE(hint.find("mostly"), std::string::npos) << hint;
    EXPECT_EQ(hint.find("are the ones that"), std::string::npos) << hint;
    EXPECT_NE(hint.find("failed"), std::string::npos) << hint;
}

} // namespace
