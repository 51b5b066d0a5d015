/*
 * Checks the ch3Questions bank on summarizing data, one question at a time. storeThrough fills a
 * StoredQuestion from the bank. For the box-plot questions it also leaves the g* plotting globals
 * set, so each box test reads them right after that question's storeThrough call. The shared
 * helpers compare the bank with the sheet table and the text rules. The local tests recompute
 * means, medians, modes and spreads from the numbers listed in each stem, using listed, statistic
 * and answerValue, and require that only the keyed answer matches. The box-plot checks compare the
 * stored answers and hints against the five values in boxQuestions.
 */
#include "banks/Banks.h"
#include "quiz/Module1.h"
#include "support/BankChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace Module1;
using testing_support::Row;
using testing_support::StoredQuestion;
using testing_support::storeThrough;

// clang-format off
const std::vector<Row> sheet = {
    {1, "A large sample standard deviation implies that the", 3, 1, {1, 1, 4, 4, 3}},
    {2, "The median value of a set of data", 1, 1, {2, 2, 2, 1, 1}},
    {3, "To determine the median, it is most helpful", 4, 1, {1, 1, 1, 1, 1}},
    {4, "The mean and median will be equal if", 2, 1, {1, 2, 2, 1, 2}},
    {5, "Outliers tend to", 5, 1, {1, 1, 1, 1, 2}},
    {6, "An outlier can be caused by", 5, 1, {1, 1, 1, 1, 1}},
    {7, "Calculate the mean of these data: -4, 0, 4", 1, 1, {3, 1, 1, 1, 1}},
    {8, "Calculate the mean of these data: 1, 3, 5, 7, 9, 11", 3, 1, {3, 1, 3, 1, 3}},
    {9, "Calculate the mean of these data: 0, 4, 5, 6, 10", 2, 1, {3, 3, 1, 1, 3}},
    {10, "Calculate the mean of these data: 1, 2, 3, 4, 10", 5, 1, {1, 1, 1, 1, 3}},
    {11, "Calculate the median of these data: 1, 2, 3, 4, 10", 2, 1, {1, 1, 1, 1, 1}},
    {12, "Calculate the median of these data: 5, 5, 7, 8, 9, 20", 3, 1, {1, 1, 3, 1, 1}},
    {13, "Calculate the median of these data: 7, 1, 6, 24, 5, 5, 8", 1, 1, {1, 1, 1, 1, 1}},
    {14, "Calculate the median of these data: 10, 5, 3, 20, 7, 3", 4, 1, {1, 1, 1, 3, 1}},
    {15, "Calculate the mode of these data: 0, 0, 1, 2, 7", 1, 1, {1, 1, 1, 1, 1}},
    {16, "Calculate the mode of these data: 10, 4, 6, 4", 3, 1, {1, 1, 1, 1, 1}},
    {17, "Calculate the sample variance of these data: 3, 5, 7", 5, 1, {2, 1, 1, 1, 2}},
    {18, "Calculate the sample variance of these data: 2, 2, 2", 1, 1, {1, 1, 1, 1, 1}},
    {19, "Calculate the sample variance of these data: 5, 10, 15", 4, 1, {1, 1, 1, 2, 1}},
    {20, "Calculate the sample standard deviation of these data: 4, 7, 10", 1, 1, {2, 1, 2, 1, 1}},
    {21, "Calculate the sample standard deviation of these data: 5, 8, 8", 2, 1, {1, 2, 2, 1, 1}},
    {22, "Calculate the sample standard deviation of these data: 5, 5, 5", 1, 1, {2, 1, 1, 1, 1}},
    {23, "The box in a box plot shows the", 1, 1, {1, 1, 1, 1, 1}},
    {24, "The interquartile range is the", 5, 1, {1, 1, 1, 1, 2}},
    {25, "What is the median for the data described", 3, 5, {1, 1, 1, 1, 1}, true},
    {26, "What is the median for the data described", 2, 5, {1, 1, 1, 1, 1}, true},
    {27, "Which range encompasses roughly half the data described", 5, 5, {1, 1, 1, 1, 1}, true},
    {28, "Which range encompasses roughly half the data described", 3, 5, {1, 1, 1, 1, 1}, true},
    {29, "Which range encompasses three-fourths of the data described", 1, 5, {1, 1, 1, 1, 1}, true},
    {30, "What is the third quartile for the data", 2, 5, {1, 1, 1, 1, 1}, true},
};
// clang-format on

std::vector<std::string> everyLine(const StoredQuestion& q)
{
    // Starts from a copy of the stem lines, then appends the answers and every hint line, so a
    // single loop can scan all the text one question stores.
    std::vector<std::string> lines = q.lines;
    lines.insert(lines.end(), q.answers.begin(), q.answers.end());
    for (const auto& hint : q.hints)
        lines.insert(lines.end(), hint.begin(), hint.end());
    return lines;
}

// The shared helper compares the bank with every entry of sheet.
TEST(SummarizingData, StoresEveryRowOfTheSheet)
{
    testing_support::expectRows(ch3Questions, sheet);
}

TEST(SummarizingData, KeepsTheTextConventions)
{
    // Each pair in paddedAnswers is (question, answer), and the shared convention check exempts
    // those three answers.
    testing_support::TextRules rules;
    // Question 7 pads its unsigned answers with one blank so that they line up with "-2" and "-4".
    rules.paddedAnswers = {{7, 1}, {7, 4}, {7, 5}};
    testing_support::expectTextConventions(ch3Questions, rules);

    // Matches sentence punctuation followed by exactly one blank and a capital or "(". "mean.  If"
    // passes, because its second character is a blank, while "mean. If" fails.
    const std::regex oneBlankAfterSentence{R"([.!?] [A-Z(])"};
    for (Integer n = 1; n <= 30; ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        // The scan covers stems, answers and hints alike, through everyLine.
        for (const auto& line : everyLine(storeThrough(ch3Questions, n)))
            EXPECT_FALSE(std::regex_search(line, oneBlankAfterSentence)) << "two blanks end a sentence: " << line;
    }
}

TEST(SummarizingData, LinesUpTheSignsOfQuestionSeven)
{
    const StoredQuestion q = storeThrough(ch3Questions, 7);
    int unsignedAnswers = 0;
    for (const auto& answer : q.answers) {
        // Negative answers already carry their sign in the first column, so only unsigned ones are
        // checked for the pad.
        if (answer.front() == '-')
            continue;
        ++unsignedAnswers;
        // regex_match must cover the whole string, so "4" and "  4" both fail; only a single
        // leading blank passes.
        EXPECT_TRUE(std::regex_match(answer, std::regex{" [0-9]+"})) << '"' << answer << '"';
    }
    // The count of three ties this test to the three padded entries granted to question 7 in the
    // text-rules test.
    EXPECT_EQ(unsignedAnswers, 3);
}

TEST(SummarizingData, StoresTheQuotedQuestionsWordForWord)
{
    // Every stem, answer and hint line is compared exactly, keeping the two blanks after a full
    // stop inside a hint line.
    testing_support::expectQuestion(
        ch3Questions, 1, 3, {"A large sample standard deviation implies that the sample values are"},
        {"large.", "small.", "dispersed.", "biased.", "skewed."},
        {Lines{"No, if all the sample values are 1 billion, the standard deviation is zero!"},
         Lines{"No, if all the sample values are 0.000001, the standard deviation is zero!"},
         Lines{"Yes, the standard deviation is the square root of the variance, which is",
               "the average squared deviation of the values from the sample mean.  If the",
               "sample values vary greatly, there will be a large variance and a large", "standard deviation."},
         Lines{"No, a sample with a large standard deviation need not be biased; for",
               "example, the wealth of a random sample of 100 Americans might have a",
               "large standard deviation, and its mean still be an unbiased estimator of",
               "the average wealth of all Americans."},
         Lines{"No, a sample with a large standard deviation need not be skewed; for",
               "example, a histogram for the data could be a symmetrical bell curve with",
               "a large standard deviation."}});
    // The key is traced as follows: 3, 5, 7 has mean 5, squared deviations 4+0+4=8, and 8/(3-1)=4,
    // which is answer 5.
    testing_support::expectQuestion(
        ch3Questions, 17, 5, {"Calculate the sample variance of these data: 3, 5, 7"}, {"4/3", "8/3", "2", "5", "4"},
        {Lines{"No, remember to square the deviations from the mean and to divide by", "n-1 instead of n."},
         Lines{"No, remember to divide by n-1 instead of n."},
         Lines{"No, I think you calculated the standard deviation instead of the variance!"},
         Lines{"No, I think you calculated the mean instead of the variance!"},
         Lines{"Yes, the variance is the average squared deviation about the mean, and we",
               "divide by n-1 instead of n."}});
    // The box-plot stem is one text line followed by four empty ones, and the answers are the five
    // box values listed for question 25 in boxQuestions.
    testing_support::expectQuestion(ch3Questions, 25, 3,
                                    {"What is the median for the data described by this figure?", "", "", "", ""},
                                    {"0", "5", "7", "12", "20"},
                                    {Lines{"No, 0 is the minimum value."}, Lines{"No, 5 is the first quartile."},
                                     Lines{"Yes, the median is the line inside the box."},
                                     Lines{"No, 12 is the third quartile."}, Lines{"No, 20 is the maximum value."}});
}

// What the hints claim must hold for every sample: an odd count has one middle value, so
// "half at or below and half at or above" fails unless each half is "at least"; and only a
// statistic such as the mean estimates anything, not the sample's values.
TEST(SummarizingData, HintsClaimOnlyWhatHoldsForEverySample)
{
    // "mean" must come before "estimator" with no full stop or semicolon between them, so the
    // estimator is tied to the mean within one clause.
    const std::regex estimatorOfAStatistic{R"(\bmean\b[^.;]*\bestimator\b)"};
    const std::regex half{R"(\bhalf\b)"};
    const std::regex atLeastHalf{R"(\bat least half\b)"};
    // Where a plot marks outliers, its whiskers stop short of the minimum and the maximum.
    const std::regex extremesAtWhiskers{R"((minimum|maximum|range)[^.;]*\bwhiskers?\b|\bwhiskers?\b[^.;]*(minimum|maximum))"};
    for (Integer n = 1; n <= 30; ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        const StoredQuestion q = storeThrough(ch3Questions, n);
        for (const auto& hint : q.hints) {
            const std::string text = testing_support::joined(hint);
            // The match is tried in either order, minimum, maximum or range before the whisker
            // word or after it, but only within one clause.
            EXPECT_FALSE(std::regex_search(text, extremesAtWhiskers)) << text;
            // Only hints that mention an estimator are held to that wording.
            if (text.find("estimator") != std::string::npos) {
                EXPECT_TRUE(std::regex_search(text, estimatorOfAStatistic)) << text;
            }
            if (text.find("at or below") != std::string::npos) {
                // Counts non-overlapping matches by walking a regex iterator to its end.
                const auto count = [&](const std::regex& r) {
                    return std::distance(std::sregex_iterator(text.begin(), text.end(), r), std::sregex_iterator());
                };
                // Each "at least half" also contains "half", so equal counts mean every "half" in
                // such a hint is preceded by "at least".
                EXPECT_EQ(count(atLeastHalf), count(half)) << text;
            }
        }
    }
}

// The sentence questions end their answers with a full stop, except the bare terms of
// question 23; the calculation and box-plot answers are figures without one.
TEST(SummarizingData, AnswersEndWithAFullStopOnlyWhereTheyCompleteASentence)
{
    for (Integer n = 1; n <= 30; ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        // Questions 1 to 6 and 24 complete a sentence; the rest, such as the calculations from 7
        // on, are bare figures or terms.
        const bool sentence = n <= 6 || n == 24;
        for (const auto& answer : storeThrough(ch3Questions, n).answers)
            EXPECT_EQ(answer.back() == '.', sentence) << answer;
    }
}

// "4", "-2", "6.0", "4/3", "16 2/3", "square root of 6".
double answerValue(std::string text)
{
    const std::string root = "square root of ";
    if (text.starts_with(root))
        return std::sqrt(answerValue(text.substr(root.size())));
    std::smatch m;
    if (std::regex_match(text, m, std::regex{R"( ?(-?[0-9]+) ([0-9]+)/([0-9]+))"}))
        return std::stod(m[1]) + std::stod(m[2]) / std::stod(m[3]);
    if (std::regex_match(text, m, std::regex{R"( ?(-?[0-9]+)/([0-9]+))"}))
        return std::stod(m[1]) / std::stod(m[2]);
    // Text outside the number forms is recorded as a failure but still handed to stod, which
    // throws std::invalid_argument when the text has no leading number.
    EXPECT_TRUE(std::regex_match(text, std::regex{R"( ?-?[0-9]+(\.[0-9]+)?)"})) << "not a number: " << text;
    return std::stod(text);
}

double statistic(const std::string& name, std::vector<double> data)
{
    std::sort(data.begin(), data.end());
    const auto n = data.size();
    double mean = 0.0;
    for (const double x : data)
        mean += x / static_cast<double>(n);
    if (name == "mean")
        return mean;
    if (name == "median")
        return n % 2 == 1 ? data[n / 2] : (data[n / 2 - 1] + data[n / 2]) / 2.0;
    if (name == "mode") {
        // std::map keeps keys in ascending order, and max_element returns the first largest count.
        // A tie therefore yields the smallest value: 10, 4, 6, 4 gives 4.
        std::map<double, int> counts;
        for (const double x : data)
            ++counts[x];
        return std::max_element(counts.begin(), counts.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    }
    // Any other name falls through to the sample spread. "variance" returns the quotient, and
    // every other name, including "standard deviation", returns its square root.
    double squares = 0.0;
    for (const double x : data)
        squares += (x - mean) * (x - mean);
    // Divides by n-1 for the sample value. For 4, 7, 10 the mean is 7, the squares sum to 18, the
    // variance is 9 and the deviation is 3.
    const double variance = squares / static_cast<double>(n - 1);
    return name == "variance" ? variance : std::sqrt(variance);
}

// "3, 5, 7" as numbers.
std::vector<double> listed(const std::string& list)
{
    std::vector<double> data;
    // The first pass parses from the start of the string; later passes parse just past each comma.
    // stod skips the blank and stops at the next comma. "3, 5, 7" visits the start and then commas
    // 1 and 4, giving 3, 5 and 7.
    for (std::size_t at = 0; at != std::string::npos; at = list.find(',', at + 1))
        data.push_back(std::stod(list.substr(at == 0 ? 0 : at + 1)));
    return data;
}

TEST(SummarizingData, CalculationsHaveOneRightAnswerThatFollowsFromTheData)
{
    // Captures the statistic's name and the raw list of data, with "sample " optional.
    const std::regex instruction{
        R"(Calculate the (?:sample )?(mean|median|mode|variance|standard deviation) of these data: (.*))"};
    // Questions 7 to 22 are the calculation rows of sheet.
    for (Integer n = 7; n <= 22; ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        const StoredQuestion q = storeThrough(ch3Questions, n);
        std::smatch m;
        const std::string stem = testing_support::joined(q.lines);
        // A failed ASSERT returns from the whole test body, skipping the remaining questions.
        ASSERT_TRUE(std::regex_match(stem, m, instruction)) << stem;
        const std::vector<double> data = listed(m[2]);
        const double truth = statistic(m[1], data);
        for (std::size_t a = 0; a < 5; ++a) {
            const bool right = static_cast<Integer>(a + 1) == q.correct;
            // Exactly one answer may lie within 1e-9 of the computed value, and it must be the
            // key.
            EXPECT_EQ(std::abs(answerValue(q.answers[a]) - truth) < 1e-9, right)
                << "answer " << a + 1 << " \"" << q.answers[a] << "\", the " << m[1].str() << " is " << truth;
            // The mean, median and mode answers of questions 8 to 16 are written with one decimal:
            // the mean of 1, 3, 5, 7, 9, 11 is 36/6 and reads "6.0".
            if (n >= 8 && n <= 16) {
                EXPECT_TRUE(std::regex_match(q.answers[a], std::regex{R"([0-9]+\.[0-9])"})) << q.answers[a];
            }
        }
    }
}

// Many courses teach the variance of data taken as a whole population first, dividing by n;
// the sample variance divides by n-1. Unless the stem names the sample, an option with the
// population's value would be right too. An option with that value is a distractor whose
// hint says to divide by n-1.
TEST(SummarizingData, SpreadQuestionsAskForTheSampleValueAndOnlyTheKeyGivesIt)
{
    // Also accepts "population " or no qualifier, so such a stem still parses and fails on the
    // named-sample check below rather than on the regex.
    const std::regex instruction{
        R"(Calculate the (sample |population )?(variance|standard deviation) of these data: (.*))"};
    for (Integer n = 17; n <= 22; ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        const StoredQuestion q = storeThrough(ch3Questions, n);
        std::smatch m;
        const std::string stem = testing_support::joined(q.lines);
        ASSERT_TRUE(std::regex_match(stem, m, instruction)) << stem;
        const std::string named = m[1];
        const bool variance = m[2] == "variance";
        const std::vector<double> data = listed(m[3]);
        const auto count = static_cast<double>(data.size());
        double mean = 0.0;
        for (const double x : data)
            mean += x / count;
        double squares = 0.0;
        for (const double x : data)
            squares += (x - mean) * (x - mean);
        // The standard deviation is the square root of the same quotient. For 5, 10, 15 the
        // squares sum to 50, giving a sample variance of 25 and a population variance of 50/3,
        // shown as "16 2/3".
        const auto spread = [&](double divisor) { return variance ? squares / divisor : std::sqrt(squares / divisor); };
        const double sample = spread(count - 1.0);
        const double population = spread(count);

        EXPECT_EQ(named, "sample ") << "the stem names which variance it asks for";
        std::vector<double> right;
        // With no qualifier both values count as right; with one, only the value it names does.
        if (named != "population ")
            right.push_back(sample);
        if (named != "sample ")
            right.push_back(population);

        for (std::size_t a = 0; a < 5; ++a) {
            const double value = answerValue(q.answers[a]);
            const bool isRight = std::any_of(right.begin(), right.end(),
                                             [value](double r) { return std::abs(value - r) < 1e-9; });
            EXPECT_EQ(isRight, static_cast<Integer>(a + 1) == q.correct)
                << "answer " << a + 1 << " \"" << q.answers[a] << "\": sample " << sample << ", population "
                << population;
            // Only a distinct population value needs the "n-1" hint. For 2, 2, 2 both values are
            // 0, so no hint is checked.
            if (std::abs(value - population) < 1e-9 && std::abs(population - sample) > 1e-9) {
                EXPECT_NE(testing_support::joined(q.hints[a]).find("n-1"), std::string::npos)
                    << "answer " << a + 1 << ": " << testing_support::joined(q.hints[a]);
            }
        }
    }
}

TEST(SummarizingData, VarianceHintsDivideByNMinusOne)
{
    for (Integer n = 18; n <= 22; ++n) {
        const StoredQuestion q = storeThrough(ch3Questions, n);
        // The keyed hint of questions 18 to 22 must mention n-1; question 17's keyed hint is
        // checked word for word above.
        const std::string hint = testing_support::joined(q.hints[static_cast<std::size_t>(q.correct - 1)]);
        EXPECT_NE(hint.find("n-1"), std::string::npos) << "question " << n << ": " << hint;
    }
    // Only the two hints given word for word call the variance an average.
    for (Integer n = 1; n <= 30; ++n) {
        const StoredQuestion q = storeThrough(ch3Questions, n);
        for (std::size_t a = 0; a < 5; ++a) {
            // The exempt hints are answer 3 of question 1 and answer 5 of question 17, given here
            // as zero-based answer indices.
            if ((n == 1 && a == 2) || (n == 17 && a == 4))
                continue;
            const std::string hint = testing_support::joined(q.hints[a]);
            EXPECT_EQ(hint.find("average squared"), std::string::npos) << "question " << n << ": " << hint;
        }
    }
}

// Expected stored state for one box-plot question, checked against the bank and the plotting
// globals after storeThrough.
struct BoxQuestion {
    Integer number;
    std::array<double, 5> box; // minimum, maximum, first quartile, median, third quartile
    // minX and maxX are the expected gMinPlotX and gMaxPlotX.
    double minX;
    double maxX;
    // The expected gMajorXMarks.
    Integer xDivisions;
    std::string line;
    // The text of the keyed answer, compared with the answer at the key's position.
    std::string rightAnswer;
};

// clang-format off
const std::vector<BoxQuestion> boxQuestions = {
    {25, {0, 20, 5, 7, 12}, 0, 20, 4, "What is the median for the data described by this figure?", "7"},
    {26, {5, 20, 8, 10, 14}, 0, 25, 5, "What is the median for the data described by this figure?", "10"},
    {27, {15, 45, 20, 25, 35}, 10, 50, 4, "Which range encompasses roughly half the data described by this figure?",
     "25 to 45"},
    {28, {10, 42, 20, 30, 35}, 0, 50, 5, "Which range encompasses roughly half the data described by this figure?",
     "20 to 35"},
    {29, {5, 40, 20, 25, 30}, 0, 50, 5,
     "Which range encompasses three-fourths of the data described here, roughly?", "5 to 30"},
    {30, {2, 8, 4, 5, 7}, 0, 10, 5, "What is the third quartile for the data described by this figure?", "7"},
};
// clang-format on

TEST(SummarizingData, BoxPlotQuestionsSetUpOneUnlabelledBox)
{
    for (const BoxQuestion& b : boxQuestions) {
        SCOPED_TRACE("question " + std::to_string(b.number));
        // The globals below are read only after this call has stored question b.number.
        const StoredQuestion q = storeThrough(ch3Questions, b.number);
        EXPECT_EQ(q.lines[0], b.line);
        EXPECT_EQ(q.answers[static_cast<std::size_t>(q.correct - 1)], b.rightAnswer);
        for (Integer k = 1; k <= 5; ++k)
            EXPECT_EQ(gBoxplot(1, k), b.box[static_cast<std::size_t>(k - 1)]) << "value " << k;
        EXPECT_EQ(gMinPlotX, b.minX);
        EXPECT_EQ(gMaxPlotX, b.maxX);
        EXPECT_EQ(gMajorXMarks, b.xDivisions);
        EXPECT_EQ(gNumBoxes, 1);
        EXPECT_EQ(gBarName(1), "");
        // What boxPlot completes for one box.
        EXPECT_EQ(gGraph, 1);
        EXPECT_EQ(gChartType(2), ChartBoxPlot);
        // These expectations are the same for all six questions, whatever their data.
        EXPECT_EQ(gMinPlotY, 0.0);
        EXPECT_EQ(gMaxPlotY, 4.0);
        EXPECT_EQ(gFirstObs, 1);
        EXPECT_EQ(gLastObs, 1);
        EXPECT_EQ(gYToGraph(1), 1.0);
        EXPECT_EQ(gXToGraph(1), b.minX);
        EXPECT_EQ(gMajorYMarks, 0);
        EXPECT_EQ(gXDecimals, 0);
    }
}

// Indexed like BoxQuestion::box, so statisticNames[k] names box[k].
const std::array<const char*, 5> statisticNames = {"minimum", "maximum", "first quartile", "median", "third quartile"};

TEST(SummarizingData, SingleValueAnswersAreReadFromTheBox)
{
    for (const Integer n : {25, 26, 30}) {
        SCOPED_TRACE("question " + std::to_string(n));
        // The result is dereferenced unchecked; 25, 26 and 30 all appear in boxQuestions.
        const BoxQuestion& b = *std::find_if(boxQuestions.begin(), boxQuestions.end(),
                                             [n](const BoxQuestion& q) { return q.number == n; });
        const StoredQuestion q = storeThrough(ch3Questions, n);
        // Question 30 asks for the third quartile, index 4 of box; the others ask for the median,
        // index 3.
        const std::size_t asked = n == 30 ? 4 : 3;
        for (std::size_t a = 0; a < 5; ++a) {
            const double value = answerValue(q.answers[a]);
            const std::string hint = testing_support::joined(q.hints[a]);
            EXPECT_EQ(value == b.box[asked], static_cast<Integer>(a + 1) == q.correct) << q.answers[a];
            // A wrong answer that is one of the box's values has a hint naming that statistic.
            const auto k = static_cast<std::size_t>(std::find(b.box.begin(), b.box.end(), value) - b.box.begin());
            if (k < 5 && k != asked) {
                EXPECT_NE(hint.find(statisticNames[k]), std::string::npos) << hint;
            }
            // One that is none of them is halfway between the two its hint names.
            if (k == 5) {
                std::smatch halfway;
                const std::regex pair{"halfway between the (quartiles|minimum and the maximum)"};
                if (!std::regex_search(hint, halfway, pair)) {
                    ADD_FAILURE() << q.answers[a] << " is none of the box's values: " << hint;
                    continue;
                }
                // For question 26's box {5, 20, 8, 10, 14}, halfway between the quartiles is
                // (8+14)/2 = 11 and halfway between the extremes is (5+20)/2 = 12.5.
                const double middle = halfway[1] == "quartiles" ? (b.box[2] + b.box[4]) / 2 : (b.box[0] + b.box[1]) / 2;
                EXPECT_EQ(value, middle) << hint;
            }
        }
        // For questions 25 and 30 the five answers must be exactly the five box values in some
        // order; question 26 is left out of this check.
        if (n != 26) {
            std::array<double, 5> answers{};
            std::transform(q.answers.begin(), q.answers.end(), answers.begin(), answerValue);
            EXPECT_TRUE(std::is_permutation(answers.begin(), answers.end(), b.box.begin())) << "the five box values";
        }
    }
}

// Between two of the box's values lie as many fourths of the data as quartile steps separate them.
TEST(SummarizingData, OnlyTheRightRangeHoldsTheShareAsked)
{
    // Maps a number of quartile steps to the words a stem or hint uses for that share.
    const std::map<int, std::string> shareWords = {{1, "a fourth"}, {2, "half"}, {3, "three-fourths"}, {4, "all"}};
    // Each pair gives a question and the number of fourths its stem asks for.
    for (const auto& [n, fourths] : std::vector<std::pair<Integer, int>>{{27, 2}, {28, 2}, {29, 3}}) {
        SCOPED_TRACE("question " + std::to_string(n));
        const BoxQuestion& b = *std::find_if(boxQuestions.begin(), boxQuestions.end(),
                                             [number = n](const BoxQuestion& q) { return q.number == number; });
        // Reorders box into ascending order as minimum, first quartile, median, third quartile,
        // maximum, so a difference of positions counts quartile steps. Question 28's {10, 42, 20,
        // 30, 35} becomes 10, 20, 30, 35, 42.
        const std::array<double, 5> ordered = {b.box[0], b.box[2], b.box[3], b.box[4], b.box[1]};
        const StoredQuestion q = storeThrough(ch3Questions, n);
        // The quartiles of a sample split it into fourths only roughly, as ties and odd counts go.
        const std::string stem = testing_support::joined(q.lines);
        EXPECT_NE(stem.find(shareWords.at(fourths)), std::string::npos) << stem;
        EXPECT_NE(stem.find("roughly"), std::string::npos) << stem;
        for (std::size_t a = 0; a < 5; ++a) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(q.answers[a], m, std::regex{"([0-9]+) to ([0-9]+)"})) << q.answers[a];
            const auto from = std::find(ordered.begin(), ordered.end(), std::stod(m[1]));
            const auto to = std::find(ordered.begin(), ordered.end(), std::stod(m[2]));
            ASSERT_NE(from, ordered.end()) << q.answers[a] << " starts at none of the box's values";
            ASSERT_NE(to, ordered.end()) << q.answers[a] << " ends at none of the box's values";
            // "20 to 35" spans positions 1 to 3, giving 2 steps, or half. A reversed or empty
            // range gives 0 or less, and shareWords.at then throws std::out_of_range.
            const auto held = static_cast<int>(to - from);
            EXPECT_EQ(held == fourths, static_cast<Integer>(a + 1) == q.correct) << q.answers[a];
            const std::string hint = testing_support::joined(q.hints[a]);
            // Every hint, right or wrong, must name the share its own range holds.
            EXPECT_NE(hint.find(shareWords.at(held)), std::string::npos) << hint;
        }
    }
}

} // namespace
