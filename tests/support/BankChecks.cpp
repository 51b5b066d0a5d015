/*
 * Drives a question bank through the shared Module1 state and checks what it leaves there.
 * storeThrough resets that state, sets the question number and calls the bank, and readBack copies
 * the counted question lines, five answers and their hints into a StoredQuestion that most checks
 * then inspect. The record and chart snapshots, with fillWithEarlier, let
 * expectNothingStoredOutside compare every array element before and after a call. The later
 * helpers read numbers as a bank prints them, pick the nearest option, and turn a stored box
 * plot's five marks into estimates and random draws.
 */
#include "support/BankChecks.h"

#include "quiz/Module1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <set>

namespace testing_support {

using namespace Module1;

StoredQuestion storeThrough(QuestionBank bank, Integer number)
{
    // Resetting first means nothing from an earlier question can be read back as if this call had
    // stored it.
    state() = State{};
    gWhichQ = number;
    gGraph = 0;
    bank();
    return readBack();
}

// Reads only what the counts cover: gMsgQ from 1 to gNumLinesQ, and gMsgH from 1 to gNumLinesH(a)
// for each answer. Text past a count, or in element 0, is not seen here; recordFields covers
// those.
StoredQuestion readBack()
{
    StoredQuestion stored;
    stored.correct = gCorrAnswer;
    for (Integer i = 1; i <= gNumLinesQ; ++i)
        stored.lines.push_back(gMsgQ(i));
    for (Integer a = 1; a <= 5; ++a) {
        // Answers are numbered 1 to 5 in the record and kept at 0 to 4 here, so answer a is at
        // index a - 1.
        stored.answers[static_cast<std::size_t>(a - 1)] = gMsgA(a);
        for (Integer j = 1; j <= gNumLinesH(a); ++j)
            stored.hints[static_cast<std::size_t>(a - 1)].push_back(gMsgH(j, a));
    }
    // Only the value 1 counts as a chart; any other value reads as none.
    stored.chart = gGraph == 1;
    return stored;
}

void expectRows(QuestionBank bank, const std::vector<Row>& rows)
{
    // An ASSERT failure returns from this whole function, so a wrong row count stops before any
    // row is checked.
    ASSERT_EQ(rows.size(), 30u) << "a bank holds 30 questions";
    for (const Row& row : rows) {
        SCOPED_TRACE("question " + std::to_string(row.number));
        const StoredQuestion q = storeThrough(bank, row.number);
        EXPECT_EQ(q.correct, row.correct);
        EXPECT_EQ(static_cast<Integer>(q.lines.size()), row.questionLines);
        // If the question has no lines, the ASSERT returns at once, and the rows after this one go
        // unchecked.
        ASSERT_FALSE(q.lines.empty());
        // Lines are joined before the prefix test, so a name that runs onto a second line still
        // matches.
        EXPECT_TRUE(joined(q.lines).starts_with(row.name)) << joined(q.lines);
        for (std::size_t a = 0; a < 5; ++a)
            EXPECT_EQ(static_cast<Integer>(q.hints[a].size()), row.hintLines[a]) << "answer " << a + 1;
        EXPECT_EQ(q.chart, row.chart);
    }
}

namespace {

// Accepts only the printable range from blank (0x20) to tilde (0x7e). Tabs, line breaks and any
// byte of a multi-byte character fail. An empty text passes.
bool plainAscii(const std::string& text)
{
    for (const unsigned char c : text)
        if (c < 0x20 || c > 0x7e)
            return false;
    return true;
}

void expectLine(const std::string& text, std::size_t limit, const char* what)
{
    // The limit is counted in bytes, which is the same as characters because of the ASCII check
    // below.
    EXPECT_LE(text.size(), limit) << what << ": \"" << text << "\"";
    EXPECT_TRUE(plainAscii(text)) << what << " not plain ASCII: \"" << text << "\"";
    // The blank checks need a first and last character, so they are skipped for an empty text.
    if (!text.empty()) {
        EXPECT_NE(text.back(), ' ') << what << " ends in a blank: \"" << text << "\"";
        EXPECT_NE(text.front(), ' ') << what << " starts with a blank: \"" << text << "\"";
    }
}

} // namespace

void expectTextConventions(QuestionBank bank, const TextRules& rules)
{
    for (Integer n = 1; n <= 30; ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        const StoredQuestion q = storeThrough(bank, n);
        ASSERT_GE(q.correct, 1);
        ASSERT_LE(q.correct, 5);
        ASSERT_GE(q.lines.size(), 1u);
        ASSERT_LE(q.lines.size(), 5u);
        for (std::size_t i = 0; i < q.lines.size(); ++i) {
            expectLine(q.lines[i], rules.maxQuestionLine, "question line");
            const bool chartRoom = q.chart && i > 0;
            EXPECT_EQ(q.lines[i].empty(), chartRoom) << "line " << i + 1;
        }
        std::set<std::string> distinct;
        for (std::size_t a = 0; a < 5; ++a) {
            SCOPED_TRACE("answer " + std::to_string(a + 1));
            const bool padded = std::find(rules.paddedAnswers.begin(), rules.paddedAnswers.end(),
                                          std::pair<Integer, Integer>{n, static_cast<Integer>(a + 1)}) !=
                                rules.paddedAnswers.end();
            if (padded) {
                // rfind(' ', 0) only looks at position 0, so it returns 0 exactly when the answer
                // starts with a blank.
                EXPECT_EQ(q.answers[a].rfind(' ', 0), 0u) << "answer with its aligning blank";
            }
            // The aligning blank is removed before the checks, so it is neither counted against
            // the length limit nor reported as a leading blank.
            expectLine(padded ? q.answers[a].substr(1) : q.answers[a], rules.maxAnswer, "answer");
            EXPECT_FALSE(q.answers[a].empty());
            // The set drops duplicates, so two equal answers leave fewer than 5 entries.
            distinct.insert(q.answers[a]);
            ASSERT_GE(q.hints[a].size(), 1u);
            ASSERT_LE(q.hints[a].size(), 5u);
            for (const auto& line : q.hints[a]) {
                expectLine(line, rules.maxHintLine, "hint line");
                EXPECT_FALSE(line.empty());
            }
            const bool excepted = std::find(rules.openingExceptions.begin(), rules.openingExceptions.end(),
                                            std::pair<Integer, Integer>{n, static_cast<Integer>(a + 1)}) !=
                                  rules.openingExceptions.end();
            if (!excepted) {
                // Whether the right or wrong opening is required depends on the answer's 1-based
                // number being q.correct.
                const std::string& opening = static_cast<Integer>(a + 1) == q.correct ? rules.rightOpening
                                                                                      : rules.wrongOpening;
                EXPECT_TRUE(joined(q.hints[a]).starts_with(opening)) << "hint: " << joined(q.hints[a]);
            }
        }
        EXPECT_EQ(distinct.size(), 5u) << "five different answers";
    }
}

Fields recordFields()
{
    Fields f;
    // Walks every element from 0 to Ubound rather than up to the counts, so a write to element 0
    // or past the counted lines also changes the snapshot. gNumLinesH values are mixed into
    // integers in answer order.
    f.integers = {gCorrAnswer, gNumLinesQ};
    for (Integer i = 0; i <= gMsgQ.Ubound(); ++i)
        f.texts.push_back(gMsgQ(i));
    for (Integer a = 0; a <= gMsgA.Ubound(); ++a) {
        f.texts.push_back(gMsgA(a));
        f.integers.push_back(gNumLinesH(a));
        for (Integer j = 0; j <= gMsgH.Ubound(1); ++j)
            f.texts.push_back(gMsgH(j, a));
    }
    return f;
}

Fields chartFields()
{
    Fields f;
    // The fields are listed in a fixed order so that two snapshots compare element by element with
    // ==.
    f.integers = {gGraph,     gFirstObs,  gLastObs, gMajorXMarks, gMajorYMarks,
                  gXDecimals, gYDecimals, gXaxis,   gYaxis,       gNumBoxes};
    f.numbers = {gMinPlotX, gMaxPlotX, gMinPlotY, gMaxPlotY};
    f.texts = {gXAxisLabel, gYAxisLabel};
    for (Integer i = 0; i <= gChartType.Ubound(); ++i)
        f.integers.push_back(gChartType(i));
    for (Integer i = 0; i <= gXToGraph.Ubound(); ++i)
        f.numbers.push_back(gXToGraph(i));
    for (Integer i = 0; i <= gYToGraph.Ubound(); ++i)
        f.numbers.push_back(gYToGraph(i));
    // Rows are read in order, and each row is read across its columns, so the same marks always go
    // to the same positions.
    for (Integer b = 0; b <= gBoxplot.Ubound(1); ++b)
        for (Integer k = 0; k <= gBoxplot.Ubound(2); ++k)
            f.numbers.push_back(gBoxplot(b, k));
    for (Integer b = 0; b <= gBarName.Ubound(); ++b)
        f.texts.push_back(gBarName(b));
    return f;
}

void fillWithEarlier()
{
    // Every field is given a value, including element 0 and the elements past the counts. A bank
    // call that writes to any of them then shows up as a difference.
    gCorrAnswer = 9;
    gNumLinesQ = 9;
    for (Integer i = 0; i <= gMsgQ.Ubound(); ++i)
        gMsgQ(i) = "earlier";
    for (Integer a = 0; a <= gMsgA.Ubound(); ++a) {
        gMsgA(a) = "earlier";
        gNumLinesH(a) = 9;
        for (Integer j = 0; j <= gMsgH.Ubound(1); ++j)
            gMsgH(j, a) = "earlier";
    }
    gGraph = 0;
    for (Integer* field :
         {&gFirstObs, &gLastObs, &gMajorXMarks, &gMajorYMarks, &gXDecimals, &gYDecimals, &gXaxis, &gYaxis, &gNumBoxes})
        *field = 9;
    for (double* field : {&gMinPlotX, &gMaxPlotX, &gMinPlotY, &gMaxPlotY})
        *field = -7.0;
    gXAxisLabel = "earlier";
    gYAxisLabel = "earlier";
    for (Integer i = 0; i <= gChartType.Ubound(); ++i)
        gChartType(i) = 9;
    for (Integer i = 0; i <= gXToGraph.Ubound(); ++i)
        gXToGraph(i) = -7.0;
    for (Integer i = 0; i <= gYToGraph.Ubound(); ++i)
        gYToGraph(i) = -7.0;
    for (Integer b = 0; b <= gBoxplot.Ubound(1); ++b)
        for (Integer k = 0; k <= gBoxplot.Ubound(2); ++k)
            gBoxplot(b, k) = -7.0;
    for (Integer b = 0; b <= gBarName.Ubound(); ++b)
        gBarName(b) = "earlier";
}

void expectNothingStoredOutside(QuestionBank bank)
{
    // Before: nothing a bank could have written, the first question, the last one.
    for (const Integer earlier : {Integer{0}, Integer{1}, Integer{30}}) {
        // Each out-of-range number is tried after each earlier state. The sentinel fill starts
        // from nothing stored, while questions 1 and 30 leave real content, including a chart
        // where those questions have one.
        for (const Integer number : {Integer{0}, Integer{-1}, Integer{-2}, Integer{31}, Integer{1000}}) {
            SCOPED_TRACE("gWhichQ " + std::to_string(number) + " after question " + std::to_string(earlier));
            state() = State{};
            if (earlier == 0)
                fillWithEarlier();
            else
                storeThrough(bank, earlier);
            const Fields record = recordFields();
            const Fields chart = chartFields();
            gWhichQ = number;
            // The bank is called directly rather than through storeThrough, so the snapshot taken
            // just before stays the baseline.
            bank();
            EXPECT_TRUE(recordFields() == record);
            EXPECT_TRUE(chartFields() == chart);
        }
    }
}

void expectQuestion(QuestionBank bank, Integer number, Integer correct, const Lines& lines,
                    const std::array<std::string, 5>& answers, const std::array<Lines, 5>& hints)
{
    SCOPED_TRACE("question " + std::to_string(number));
    const StoredQuestion q = storeThrough(bank, number);
    EXPECT_EQ(q.correct, correct);
    EXPECT_EQ(q.lines, lines);
    EXPECT_EQ(q.answers, answers);
    for (std::size_t a = 0; a < 5; ++a)
        EXPECT_EQ(q.hints[a], hints[a]) << "answer " << a + 1;
}

void expectSheet(QuestionBank bank, const std::vector<SheetRow>& sheet)
{
    std::vector<Row> rows;
    std::map<Integer, Answers> answers;
    for (const SheetRow& entry : sheet) {
        rows.push_back(entry.row);
        // An all-empty Answers means the sheet does not fix the answers, so that row is checked by
        // expectRows only. If a number appears twice, the later entry's answers win.
        if (entry.answers != Answers{})
            answers[entry.row.number] = entry.answers;
    }
    expectRows(bank, rows);
    expectAnswers(bank, answers);
}

void expectAnswers(QuestionBank bank, const std::map<Integer, Answers>& answers)
{
    for (const auto& [number, expected] : answers) {
        SCOPED_TRACE("question " + std::to_string(number));
        EXPECT_EQ(storeThrough(bank, number).answers, expected);
    }
}

std::string where(const Place& place)
{
    return "question " + std::to_string(place.first) + ", answer " + std::to_string(place.second);
}

// Empty lines are skipped, so {"a", "", "b"} gives "a b", and an all-empty input gives "".
std::string joined(const Lines& lines)
{
    std::string text;
    for (const auto& line : lines)
        if (!line.empty())
            text += (text.empty() ? "" : " ") + line;
    return text;
}

Lines hintAt(QuestionBank bank, const Place& place)
{
    // The answer in place.second is 1-based, like the record.
    return storeThrough(bank, place.first).hints[static_cast<std::size_t>(place.second - 1)];
}

void expectHintsSay(QuestionBank bank, const std::vector<HintWording>& cases)
{
    for (const auto& c : cases) {
        const std::string text = joined(hintAt(bank, {c.number, c.answer}));
        EXPECT_NE(text.find(c.says), std::string::npos) << where({c.number, c.answer}) << ": " << text;
        EXPECT_EQ(text.find(c.saysNot), std::string::npos) << where({c.number, c.answer}) << ": " << text;
    }
}

const Lines& rightHint(const StoredQuestion& q)
{
    // Returns a reference into q, so q must outlive it, and q.correct must lie from 1 to 5.
    return q.hints[static_cast<std::size_t>(q.correct - 1)];
}

std::map<Place, Lines> allHints(QuestionBank bank)
{
    std::map<Place, Lines> hints;
    // Each question is stored once, giving 150 entries keyed by {question, answer}.
    for (Integer n = 1; n <= 30; ++n) {
        const StoredQuestion q = storeThrough(bank, n);
        for (Integer a = 1; a <= 5; ++a)
            hints[{n, a}] = q.hints[static_cast<std::size_t>(a - 1)];
    }
    return hints;
}

std::vector<Place> placesOf(const std::map<Place, Lines>& hints, const Lines& hint)
{
    std::vector<Place> places;
    // A map of pairs iterates by question, then by answer, so the result is in that order.
    // expectStockLinesOnlyAt therefore needs its places listed that way.
    for (const auto& [place, lines] : hints)
        if (lines == hint)
            places.push_back(place);
    return places;
}

void expectStockLinesAt(QuestionBank bank, const std::vector<StockLine>& stock)
{
    const std::map<Place, Lines> hints = allHints(bank);
    for (const StockLine& s : stock)
        for (const Place& place : s.places)
            EXPECT_EQ(hints.at(place), Lines{s.line}) << where(place);
}

void expectStockLinesOnlyAt(QuestionBank bank, const std::vector<StockLine>& stock)
{
    const std::map<Place, Lines> hints = allHints(bank);
    for (const StockLine& s : stock)
        EXPECT_EQ(placesOf(hints, Lines{s.line}), s.places) << s.line;
}

void expectSharedHints(QuestionBank bank, const std::vector<std::vector<Place>>& groups)
{
    const std::map<Place, Lines> hints = allHints(bank);
    for (const auto& group : groups)
        for (const Place& place : group)
            EXPECT_EQ(hints.at(place), hints.at(group.front())) << where(place) << " against " << where(group.front());
}

Lines textsOf(const StoredQuestion& q)
{
    // Empty chart-room lines are kept here, one text for each stored line.
    Lines texts = q.lines;
    texts.insert(texts.end(), q.answers.begin(), q.answers.end());
    for (const Lines& hint : q.hints)
        texts.insert(texts.end(), hint.begin(), hint.end());
    return texts;
}

Lines readingsOf(const StoredQuestion& q)
{
    // Gives 11 texts: the joined stem, five answers and five joined hints, so a phrase broken
    // across two lines is still matched.
    Lines texts = {joined(q.lines)};
    texts.insert(texts.end(), q.answers.begin(), q.answers.end());
    for (const Lines& hint : q.hints)
        texts.push_back(joined(hint));
    return texts;
}

namespace {

void expectNoMatches(QuestionBank bank, const std::vector<Forbidden>& forbidden, Lines (*texts)(const StoredQuestion&))
{
    std::vector<std::regex> compiled;
    for (const Forbidden& f : forbidden) {
        // Patterns use std::regex's default ECMAScript grammar, and a malformed pattern throws
        // std::regex_error. compiled stays index-aligned with forbidden so that failure messages
        // can name the pattern.
        compiled.emplace_back(f.pattern);
        EXPECT_FALSE(f.catches.empty()) << f.pattern << " is given nothing that it must catch";
        // Each pattern is first tested against its own catches, so a pattern that matches nothing
        // fails here rather than passing silently below.
        for (const std::string& text : f.catches)
            EXPECT_TRUE(std::regex_search(text, compiled.back())) << f.pattern << " does not catch \"" << text << "\"";
    }
    for (Integer n = 1; n <= 30; ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        for (const std::string& text : texts(storeThrough(bank, n)))
            for (std::size_t i = 0; i < compiled.size(); ++i)
                EXPECT_FALSE(std::regex_search(text, compiled[i]))
                    << "\"" << text << "\" matches " << forbidden[i].pattern;
    }
}

} // namespace

void expectNoTextMatches(QuestionBank bank, const std::vector<Forbidden>& forbidden)
{
    expectNoMatches(bank, forbidden, readingsOf);
}

void expectNoLineMatches(QuestionBank bank, const std::vector<Forbidden>& forbidden)
{
    expectNoMatches(bank, forbidden, textsOf);
}

double shownValue(const std::string& text)
{
    // For "2.6*10^-7", times is 3, the exponent is stod("-7") = -7, and the mantissa is 2.6, which
    // gives 2.6e-7. Without "*10^", substr(0, npos) keeps the whole text and the exponent is 0.
    const auto times = text.find("*10^");
    const double exponent = times == std::string::npos ? 0.0 : std::stod(text.substr(times + 4));
    return std::stod(text.substr(0, times)) * std::pow(10.0, exponent);
}

double halfUnit(const std::string& text)
{
    const auto times = text.find("*10^");
    const std::string mantissa = text.substr(0, times);
    const double exponent = times == std::string::npos ? 0.0 : std::stod(text.substr(times + 4));
    const auto point = mantissa.find('.');
    // The decimals are counted in the mantissa only. For "0.87" that gives 2 decimals, so the
    // result is 0.5 * 10^-2 * 1.0001 = 0.0050005. "2.6*10^-7" gives 0.5e-8 * 1.0001, and a whole
    // number such as "12" gives about 0.5.
    const double decimals = point == std::string::npos ? 0.0 : static_cast<double>(mantissa.size() - point - 1);
    // The 1.0001 factor lets a value lying exactly halfway, after floating-point error, still
    // count as shown.
    return 0.5 * std::pow(10.0, exponent - decimals) * 1.0001;
}

bool shows(const std::string& option, double value)
{
    // For example, with "0.87", a value of 0.8749 is 0.0049 away and is shown, while 0.8751 is
    // 0.0051 away and is not.
    return std::fabs(value - shownValue(option)) <= halfUnit(option);
}

void expectOnlyTheKeyShows(const StoredQuestion& q, double value)
{
    for (Integer a = 1; a <= 5; ++a) {
        const std::string& option = q.answers[static_cast<std::size_t>(a - 1)];
        EXPECT_EQ(shows(option, value), a == q.correct) << "option " << a << " \"" << option << "\", value " << value;
    }
}

std::vector<double> numbersIn(const std::string& text)
{
    // The pattern has no sign and no exponent, so "-7" gives 7, "2.6*10^-7" gives 2.6, 10 and 7,
    // and ".5" gives 5.
    static const std::regex number{R"([0-9]+(\.[0-9]+)?)"};
    std::vector<double> values;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        values.push_back(std::stod(it->str()));
    return values;
}

void expectLinesState(const StoredQuestion& q, const std::vector<std::string>& data)
{
    for (const std::string& given : data)
        EXPECT_NE(joined(q.lines).find(given), std::string::npos) << given << " in: " << joined(q.lines);
}

Integer nearestOption(const Answers& options, double value, bool logScale)
{
    // Returns 0 if no option qualifies, for instance when every option is 0 or below on a log
    // scale. Because the comparison is strict, a tie keeps the lower-numbered option.
    Integer best = 0;
    double bestDistance = INFINITY;
    for (Integer a = 1; a <= 5; ++a) {
        const double option = shownValue(options[static_cast<std::size_t>(a - 1)]);
        if (logScale && option <= 0.0)
            continue;
        // Options 0.01 and 0.1 with a value of 0.05: linearly the distances are 0.04 and 0.05,
        // which picks 0.01. On a log scale they are ln 5 ≈ 1.61 and ln 2 ≈ 0.69, which picks 0.1.
        const double distance = logScale ? std::fabs(std::log(option) - std::log(value)) : std::fabs(option - value);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = a;
        }
    }
    return best;
}

std::string fixed(double value, int decimals)
{
    char text[64];
    // printf rounds the value to the given decimals, so fixed(0.8749, 2) gives "0.87".
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

BoxEstimate estimateFromBox(Integer box)
{
    // The five marks are set in rising order: column 1 is the minimum, then 3 the first quartile,
    // 4 the median, 5 the third quartile, and 2 the maximum. This matches the order
    // expectBoxInOrder checks.
    const double marks[] = {gBoxplot(box, 1), gBoxplot(box, 3), gBoxplot(box, 4), gBoxplot(box, 5), gBoxplot(box, 2)};
    double mean = 0.0;
    for (int i = 0; i < 4; ++i)
        mean += (marks[i] + marks[i + 1]) / 8.0;
    double variance = 0.0;
    for (int i = 0; i < 4; ++i) {
        const double width = marks[i + 1] - marks[i];
        const double middle = (marks[i] + marks[i + 1]) / 2.0;
        // Each quarter adds its own uniform variance, width² / 12, and the squared distance of its
        // midpoint from the mean, with weight 1/4. Marks 0, 1, 2, 3, 4 give a mean of 2 and a
        // variance of 1/12 + 1.25 = 4/3, the same as a uniform spread over [0, 4].
        variance += (width * width / 12.0 + (middle - mean) * (middle - mean)) / 4.0;
    }
    return {mean, std::sqrt(variance)};
}

namespace {
double median(Integer b) { return gBoxplot(b, 4); }
// Averages the first quartile, the median and the third quartile, and leaves out the extremes.
double quartilesMean(Integer b) { return (gBoxplot(b, 3) + gBoxplot(b, 4) + gBoxplot(b, 5)) / 3.0; }
double quartersMean(Integer b) { return estimateFromBox(b).mean; }
double fromBoxWidth(Integer b) { return (gBoxplot(b, 5) - gBoxplot(b, 3)) / 1.35; } // the IQR of a normal
// Both range readings use the maximum (column 2) minus the minimum (column 1).
double rangeByFour(Integer b) { return (gBoxplot(b, 2) - gBoxplot(b, 1)) / 4.0; }
double rangeBySix(Integer b) { return (gBoxplot(b, 2) - gBoxplot(b, 1)) / 6.0; }
double quartersSd(Integer b) { return estimateFromBox(b).sd; }
} // namespace

const std::vector<BoxReading>& boxCentres()
{
    // The list is built once, on the first call, and the returned reference stays valid for the
    // rest of the program.
    static const std::vector<BoxReading> centres = {
        {"medians", median}, {"means of the quartiles", quartilesMean}, {"means of the quarters", quartersMean}};
    return centres;
}

const std::vector<BoxReading>& boxSpreads()
{
    static const std::vector<BoxReading> spreads = {{"box width / 1.35", fromBoxWidth},
                                                    {"range / 4", rangeByFour},
                                                    {"range / 6", rangeBySix},
                                                    {"the quarters' spread", quartersSd}};
    return spreads;
}

double boxSampleSize(Integer box)
{
    // Skips the four characters of "n = " and parses the rest. stod throws std::invalid_argument
    // if no number follows.
    return std::stod(gBarName(box).substr(4));
}

double drawFromBox(Integer box, std::mt19937_64& random)
{
    const double marks[] = {gBoxplot(box, 1), gBoxplot(box, 3), gBoxplot(box, 4), gBoxplot(box, 5), gBoxplot(box, 2)};
    // Shifting right by 11 keeps 53 random bits, and scaling by 2^-53 maps them into [0, 1).
    // Multiplying by 4 gives u in [0, 4).
    const double u = static_cast<double>(random() >> 11) * 0x1.0p-53 * 4.0;
    const int quarter = std::min(3, static_cast<int>(u));
    // The whole part of u picks the quarter, and the fraction interpolates within it. For example,
    // u = 2.5 lands halfway between the median and the third quartile.
    return marks[quarter] + (u - quarter) * (marks[quarter + 1] - marks[quarter]);
}

void expectBoxInOrder(Integer box)
{
    SCOPED_TRACE("box " + std::to_string(box));
    // The minimum and maximum are also checked against the plotted x range, so the whole box lies
    // inside the chart.
    EXPECT_LE(gMinPlotX, gBoxplot(box, 1));
    EXPECT_LE(gBoxplot(box, 1), gBoxplot(box, 3));
    EXPECT_LE(gBoxplot(box, 3), gBoxplot(box, 4));
    EXPECT_LE(gBoxplot(box, 4), gBoxplot(box, 5));
    EXPECT_LE(gBoxplot(box, 5), gBoxplot(box, 2));
    EXPECT_LE(gBoxplot(box, 2), gMaxPlotX);
}

} // namespace testing_support
