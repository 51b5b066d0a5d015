/*
 * Lists, as test data, each question text in which a bank writes a power of ten, beside the words
 * a listener should hear for it. Each entry is keyed by category title, question number and which
 * text of that question it is. QuestionText names that text by its kind and, for answers and
 * hints, by the answer number. answerText and hintText build it, and its defaulted equality lets a
 * lookup match an entry against a value built the same way. One question can appear more than
 * once: question 24 of Comparing Two Samples has entries for both answer 1 and the hint of answer
 * 1.
 */
#pragma once

// Every power of ten that the banks write, where it stands on the question sheets, and the
// words in which a listener must hear it.

#include "quiz/QuestionBank.h"

#include <string>
#include <vector>

namespace testing_support {

// A text of a question: its stem, an answer, or an answer's hint (answer 1 to 5).
struct QuestionText {
    // A Stem needs no number. Answer and Hint use the answer field to say which of the question's
    // answers is meant.
    enum class Kind { Stem, Answer, Hint };
    Kind kind = Kind::Stem;
    // Defaults to 0. For Answer and Hint entries the table gives 1 to 5.
    Module1::Integer answer = 0;
    // Compares kind and answer together, so hintText(1) never equals answerText(1).
    bool operator==(const QuestionText&) const = default;
};

inline QuestionText answerText(Module1::Integer answer)
{
    // The brace order follows the member order, kind first and then answer.
    return {QuestionText::Kind::Answer, answer};
}

inline QuestionText hintText(Module1::Integer answer)
{
    return {QuestionText::Kind::Hint, answer};
}

// One row of powersOfTen, identified by category, question and text together.
struct WrittenPower {
    std::string category; // its title
    // The question's number within its category, not across all categories.
    Module1::Integer question;
    QuestionText text;
    // The power of ten as the bank writes it. Either "*" or " x " can stand before the 10, as in
    // "9.0 x 10^-11".
    std::string written;
    // The same value spelled for speech: the mantissa, then "times 10 to the power", then the
    // exponent with its sign, e.g. "5.7 times 10 to the power -236".
    std::string words;
};

// clang-format off
inline const std::vector<WrittenPower> powersOfTen = {
    {"Comparing Two Samples", 7,  hintText(3),   "7.7*10^-11",   "7.7 times 10 to the power -11"},
    {"Comparing Two Samples", 20, answerText(1), "9.0 x 10^-11", "9.0 times 10 to the power -11"},
    {"Comparing Two Samples", 22, hintText(5),   "5.6*10^-11",   "5.6 times 10 to the power -11"},
    {"Comparing Two Samples", 24, answerText(1), "5.6*10^-11",   "5.6 times 10 to the power -11"},
    {"Comparing Two Samples", 24, hintText(1),   "5.6*10^-11",   "5.6 times 10 to the power -11"},
    {"Comparing Two Samples", 27, answerText(1), "1.3*10^-12",   "1.3 times 10 to the power -12"},
    {"Comparing Two Samples", 29, answerText(1), "2.5*10^-22",   "2.5 times 10 to the power -22"},
    {"Comparing Two Samples", 29, answerText(2), "1.2*10^-22",   "1.2 times 10 to the power -22"},
    {"Comparing Two Samples", 30, answerText(1), "2.5*10^-22",   "2.5 times 10 to the power -22"},
    {"ANOVA Tests",           17, hintText(4),   "2.6*10^-7",    "2.6 times 10 to the power -7"},
    {"ANOVA Tests",           17, hintText(5),   "4.7*10^-69",   "4.7 times 10 to the power -69"},
    {"ANOVA Tests",           18, answerText(1), "4.4*10^-18",   "4.4 times 10 to the power -18"},
    {"ANOVA Tests",           18, hintText(1),   "4.4*10^-18",   "4.4 times 10 to the power -18"},
    {"ANOVA Tests",           19, answerText(1), "3.6*10^-29",   "3.6 times 10 to the power -29"},
    {"ANOVA Tests",           19, answerText(2), "1.3*10^-16",   "1.3 times 10 to the power -16"},
    {"ANOVA Tests",           20, answerText(1), "2.1*10^-47",   "2.1 times 10 to the power -47"},
    {"ANOVA Tests",           21, answerText(1), "1.6*10^-25",   "1.6 times 10 to the power -25"},
    {"ANOVA Tests",           21, answerText(2), "4.3*10^-9",    "4.3 times 10 to the power -9"},
    {"ANOVA Tests",           22, answerText(1), "2.1*10^-47",   "2.1 times 10 to the power -47"},
    {"ANOVA Tests",           23, answerText(1), "5.4*10^-34",   "5.4 times 10 to the power -34"},
    {"ANOVA Tests",           24, answerText(1), "2.3*10^-16",   "2.3 times 10 to the power -16"},
    {"ANOVA Tests",           24, answerText(2), "7.7*10^-5",    "7.7 times 10 to the power -5"},
    {"ANOVA Tests",           25, answerText(1), "4.2*10^-18",   "4.2 times 10 to the power -18"},
    {"ANOVA Tests",           25, answerText(2), "1.5*10^-7",    "1.5 times 10 to the power -7"},
    {"Chi-Square Tests",      5,  hintText(3),   "1.1*10^-7",    "1.1 times 10 to the power -7"},
    {"Chi-Square Tests",      8,  answerText(1), "1.1*10^-15",   "1.1 times 10 to the power -15"},
    {"Chi-Square Tests",      18, answerText(1), "5.7*10^-236",  "5.7 times 10 to the power -236"},
    {"Chi-Square Tests",      18, hintText(1),   "5.7*10^-236",  "5.7 times 10 to the power -236"},
    {"Chi-Square Tests",      20, answerText(1), "7.5*10^-42",   "7.5 times 10 to the power -42"},
    {"Chi-Square Tests",      20, answerText(2), "2.3*10^-12",   "2.3 times 10 to the power -12"},
    {"Simple Regression",     20, answerText(1), "3.3*10^-61",   "3.3 times 10 to the power -61"},
    {"Simple Regression",     21, answerText(1), "4.8*10^-7",    "4.8 times 10 to the power -7"},
    {"Simple Regression",     24, answerText(1), "1.0*10^-8",    "1.0 times 10 to the power -8"},
    {"Simple Regression",     28, answerText(1), "1.5*10^-9",    "1.5 times 10 to the power -9"},
};
// clang-format on

} // namespace testing_support
