// What a screen reader finds in the window, through Qt's accessibility interfaces: the
// answers as named radio buttons, every screen's text, the charts in words, the link as a
// link, and the events that tell it the screen changed.

#include "support/AppHarness.h"

#include "banks/Banks.h"
#include "framework/qt/QtPlatform.h"
#include "quiz/Layout.h"
#include "quiz/Module1.h"
#include "quiz/QuestionBank.h"
#include "support/PowersOfTen.h"
#include "ui/AboutPage.h"
#include "ui/IntroScreen.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMainWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Module1;
using testing_support::AppTest;

namespace {

struct Node {
    QAccessible::Role role;
    QString name;
    QString description;
    QString text; // through the text interface, where there is one
    bool invisible;
    QRect rect; // on the screen
};

QString spaced(QString text)
{
    return text.replace(QRegularExpression("\\s+"), " ").trimmed();
}

Node nodeOf(QAccessibleInterface* iface)
{
    Node node{iface->role(), spaced(iface->text(QAccessible::Name)), spaced(iface->text(QAccessible::Description)),
              QString(), iface->state().invisible != 0, iface->rect()};
    if (QAccessibleTextInterface* text = iface->textInterface())
        node.text = spaced(text->text(0, text->characterCount()));
    return node;
}

void collect(QAccessibleInterface* iface, std::vector<Node>& nodes)
{
    nodes.push_back(nodeOf(iface));
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i))
            collect(child, nodes);
}

// An accessibility event as a screen reader gets it: its kind, the object it names, read
// while the event was raised, and the title that object is labelled with.
struct Event {
    QAccessible::Event type;
    QAccessibleInterface* object;
    Node node;
    QString label;
};

std::vector<Event>* recordedEvents = nullptr;

void recordEvent(QAccessibleEvent* event)
{
    if (!recordedEvents)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface)
        return;
    QString label;
    const auto labels = iface->relations(QAccessible::Label);
    if (!labels.isEmpty() && labels.first().first)
        label = spaced(labels.first().first->text(QAccessible::Name));
    recordedEvents->push_back({event->type(), iface, nodeOf(iface), label});
}

class Accessibility : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        previousHandler_ = QAccessible::installUpdateHandler(recordEvent);
    }
    void TearDown() override
    {
        recordedEvents = nullptr;
        QAccessible::installUpdateHandler(previousHandler_);
        AppTest::TearDown();
    }

    // The Qt button of a control by its name, and of answer i (from 0).
    static QWidget* buttonWidget(const char* name)
    {
        return framework::qt::nativeWindow(window())->findChild<QWidget*>(name);
    }
    static QWidget* answerWidget(Integer index)
    {
        for (QWidget* w : framework::qt::nativeWindow(window())->findChildren<QWidget*>("answerButton"))
            if (w->property("index").toLongLong() == index)
                return w;
        return nullptr;
    }

    static QAccessibleInterface* content()
    {
        return QAccessible::queryAccessibleInterface(framework::qt::nativeWindow(window())->centralWidget());
    }

    // Every visible object of the content area, once the window has painted what it shows.
    static std::vector<Node> contentNodes()
    {
        render();
        std::vector<Node> nodes;
        collect(content(), nodes);
        std::erase_if(nodes, [](const Node& node) { return node.invisible; });
        return nodes;
    }

    // Everything a screen reader can read there, as one text.
    static QString contentText()
    {
        QString all;
        for (const Node& node : contentNodes())
            all += node.name + " " + node.description + " " + node.text + " ";
        return spaced(all);
    }

    static QString toSpacedQString(const std::string& text) { return spaced(QString::fromStdString(text)); }

    // Shows question number of a category through its menu item.
    static void showQuestion(const Category& category, Integer number)
    {
        scriptRnd({static_cast<double>(number) / 30});
        choose(category.item);
        ASSERT_EQ(gWhichQ, number);
    }

    // The screen as the user meets it after an action: painted, then told to assistive
    // technology, which the paint sets off.
    static void settle()
    {
        // On a desktop the window manager activates a new window in its own time; the keyboard
        // is the window's only once it has.
        QMainWindow* frame = framework::qt::nativeWindow(window());
        if (!frame->isActiveWindow())
            (void)QTest::qWaitForWindowActive(frame);
        AppTest::render();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // The events raised by an action, once its screen has settled.
    static std::vector<Event> eventsOf(const std::function<void()>& act)
    {
        settle();
        std::vector<Event> events;
        recordedEvents = &events;
        act();
        settle();
        recordedEvents = nullptr;
        return events;
    }

    QAccessible::UpdateHandler previousHandler_ = nullptr;
};

const Category& categoryNumbered(Integer type)
{
    return categories[static_cast<std::size_t>(type - 1)];
}

TEST_F(Accessibility, TheAnswersAreRadioButtonsNamedWithTheirTexts)
{
    choose("StatisticalDataProducingData");
    render();
    std::vector<Node> radios;
    for (const Node& node : contentNodes())
        if (node.role == QAccessible::RadioButton)
            radios.push_back(node);
    ASSERT_EQ(radios.size(), 5u);
    for (Integer i = 0; i < 5; ++i)
        EXPECT_EQ(radios[static_cast<std::size_t>(i)].name, toSpacedQString(gMsgA(i + 1))) << "answer " << i + 1;
    for (const Node& node : contentNodes())
        EXPECT_NE(node.role, QAccessible::CheckBox) << node.name.toStdString();

    // A screen reader checks an answer as a click does.
    QAccessibleInterface* third = nullptr;
    for (int i = 0; i < content()->childCount(); ++i)
        if (QAccessibleInterface* child = content()->child(i))
            if (child->role() == QAccessible::RadioButton &&
                spaced(child->text(QAccessible::Name)) == toSpacedQString(gMsgA(3)))
                third = child;
    ASSERT_NE(third, nullptr);
    ASSERT_NE(third->actionInterface(), nullptr);
    third->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(gUserAnswer, 3);
    EXPECT_TRUE(third->state().checked);
    EXPECT_TRUE(window().OkayButton().Enabled());
}

// An answer written as a power of ten is named in words a screen reader says as a number,
// not character by character: "9.0 x 10^-11" is "9.0 times 10 to the power -11"; the other
// answers of its question are named as written.
TEST_F(Accessibility, PowersOfTenAreNamedInWords)
{
    std::vector<std::pair<const Category*, Integer>> questions;
    for (const testing_support::WrittenPower& power : testing_support::powersOfTen) {
        const auto category = std::find_if(categories.begin(), categories.end(),
                                           [&](const Category& c) { return power.category == c.title; });
        ASSERT_NE(category, categories.end()) << power.category;
        if (power.text.kind == testing_support::QuestionText::Kind::Answer &&
            std::find(questions.begin(), questions.end(), std::pair{&*category, power.question}) == questions.end())
            questions.emplace_back(&*category, power.question);
    }
    ASSERT_FALSE(questions.empty());
    for (const auto& [category, q] : questions) {
        SCOPED_TRACE(std::string(category->title) + ", question " + std::to_string(q));
        AppTest::SetUp();
        showQuestion(*category, q);
        std::vector<Node> radios;
        for (const Node& node : contentNodes())
            if (node.role == QAccessible::RadioButton)
                radios.push_back(node);
        ASSERT_EQ(radios.size(), 5u);
        for (Integer i = 0; i < 5; ++i) {
            std::string heard = toSpacedQString(gMsgA(i + 1)).toStdString();
            for (const testing_support::WrittenPower& power : testing_support::powersOfTen)
                if (power.category == category->title && power.question == q &&
                    power.text == testing_support::answerText(i + 1))
                    heard = power.words;
            EXPECT_EQ(radios[static_cast<std::size_t>(i)].name.toStdString(), heard) << "answer " << i + 1;
        }
    }
}

// The first thing read of the intro and of the About page is the title they paint, in its
// words: "Merrowby" on both.
TEST_F(Accessibility, TheTitleReadIsThePaintedTitle)
{
    for (const char* item : {"", "AboutMerrowby"}) {
        SCOPED_TRACE(*item ? item : "intro");
        AppTest::SetUp();
        if (*item)
            choose(item);
        std::vector<Node> texts = contentNodes();
        std::erase_if(texts, [](const Node& node) { return node.role != QAccessible::StaticText; });
        ASSERT_FALSE(texts.empty());
        const Node& first = texts.front();
        EXPECT_EQ(spaced(first.text.isEmpty() ? first.name : first.text).toStdString(), "Merrowby");
    }
}

// A question of several lines is one text that covers all of them where they are painted,
// so that a screen reader's review, or a magnifier following it, finds every line.
TEST_F(Accessibility, AQuestionCoversEveryLineItPaints)
{
    const Category& category = categoryNumbered(3);
    int longQuestions = 0;
    for (Integer q = 1; q <= 30; ++q) {
        AppTest::SetUp();
        showQuestion(category, q);
        if (gNumLinesQ < 2)
            continue;
        ++longQuestions;
        SCOPED_TRACE("question " + std::to_string(q));
        std::vector<std::string> lines;
        for (Integer i = 1; i <= gNumLinesQ; ++i)
            lines.push_back(gMsgQ(i));
        QString question;
        for (const std::string& line : lines)
            question += toSpacedQString(line) + " ";
        const QRect area = content()->rect();
        bool found = false;
        for (const Node& node : contentNodes()) {
            if (node.role != QAccessible::StaticText || (node.text.isEmpty() ? node.name : node.text) != spaced(question))
                continue;
            found = true;
            const QRect at = node.rect.translated(-area.topLeft());
            EXPECT_LE(at.top(), layout::questionBaseline(1) - 9) << "the first line's top lies outside";
            EXPECT_GE(at.bottom(), layout::questionBaseline(gNumLinesQ)) << "the last line lies outside";
        }
        EXPECT_TRUE(found) << "no text of the question " << question.toStdString();
    }
    EXPECT_GT(longQuestions, 0);
}

TEST_F(Accessibility, EveryScreenIsTextOfTheWindow)
{
    std::string hintLine;
    const struct {
        const char* screen;
        std::function<void()> show;
        std::function<std::vector<std::string>()> expected;
    } cases[] = {
        {"intro", [] {},
         [] {
             std::vector<std::string> lines{"Merrowby", ui::about::AuthorshipNotice};
             lines.insert(lines.end(), ui::intro::Lines.begin(), ui::intro::Lines.end());
             return lines;
         }},
        {"question", [] { choose("StatisticalDataProducingData"); },
         [] {
             std::vector<std::string> lines;
             for (Integer i = 1; i <= gNumLinesQ; ++i)
                 lines.push_back(gMsgQ(i));
             return lines;
         }},
        {"hint after Okay", [] {
             choose("StatisticalDataProducingData");
             answer(gCorrAnswer == 1 ? 2 : 1);
         },
         [] {
             std::vector<std::string> lines;
             for (Integer j = 1; j <= gNumLinesH(gUserAnswer); ++j)
                 lines.push_back(gMsgH(j, gUserAnswer));
             return lines;
         }},
        {"congratulations", [] {
             choose("StatisticalDataProducingData");
             for (Integer q = 1; q <= 30; ++q) {
                 answerRight();
                 window().OkayButton().click();
             }
             ASSERT_EQ(gWhichQ, NoneLeft);
         },
         [] { return std::vector<std::string>{"Congratulations!  You have correctly answered all 30 questions in this"}; }},
        {"About", [] { choose("AboutMerrowby"); },
         [] {
             std::vector<std::string> lines{"Merrowby", "The most recent version can be downloaded from",
                                            ui::about::DownloadURL, "Please send suggestions and questions to"};
             lines.insert(lines.end(), ui::about::Contact.begin(), ui::about::Contact.end());
             lines.insert(lines.end(), ui::about::TermsOfUse.begin(), ui::about::TermsOfUse.end());
             return lines;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        AppTest::SetUp();
        c.show();
        const QString text = contentText();
        for (const std::string& line : c.expected())
            EXPECT_TRUE(text.contains(toSpacedQString(line)))
                << '"' << line << "\" is not in \"" << text.toStdString() << '"';
    }
    // What the window shows no longer is no longer read.
    choose("StatisticalDataProducingData");
    EXPECT_FALSE(contentText().contains(toSpacedQString(ui::intro::Lines[3])));
}

// What a listener hears of a chart: its kind, then each axis with its range and tick
// labels, then the bars, boxes or points with their values, written out here from the
// bank's data (a histogram's heights are its counts over total times width, four decimals
// at most; boxes from the top down; a point given twice said once).
TEST_F(Accessibility, ChartsAreDescribedInWords)
{
    const struct {
        Integer type;
        Integer number;
        const char* name;
        const char* description;
    } cases[] = {
        // Counts 3, 9, 12, 7 and 5 of 36 in bars 5 wide.
        {1, 21, "Histogram",
         "Horizontal axis from 0 to 25, marked 0, 5, 10, 15, 20, 25. "
         "Vertical axis from 0 to 0.1, marked 0.00, 0.05, 0.10. "
         "Bars: from 0 to 5, height 0.0167; from 5 to 10, height 0.05; from 10 to 15, height 0.0667; "
         "from 15 to 20, height 0.0389; from 20 to 25, height 0.0278."},
        {2, 26, "Box plot",
         "Horizontal axis from 0 to 25, marked 0, 5, 10, 15, 20, 25. "
         "Box: minimum 5, first quartile 8, median 10, third quartile 14, maximum 20."},
        {7, 28, "Box plot of 2 boxes",
         "Horizontal axis from 0 to 25, marked 0, 5, 10, 15, 20, 25. "
         "Box n = 15: minimum 3.4, first quartile 10.2, median 14.6, third quartile 16.2, maximum 21.6. "
         "Box n = 10: minimum 3.4, first quartile 8.8, median 16.1, third quartile 20.2, maximum 22.8."},
        {8, 23, "Box plot of 3 boxes",
         "Horizontal axis from 0 to 30, marked 0, 10, 20, 30. "
         "Box n = 25: minimum 22, first quartile 23, median 25, third quartile 27, maximum 29. "
         "Box n = 20: minimum 12, first quartile 13.5, median 14.5, third quartile 18, maximum 19. "
         "Box n = 15: minimum 1, first quartile 3, median 5, third quartile 6, maximum 8."},
        // (12, 8.4) is given twice.
        {10, 3, "Scatter diagram",
         "Horizontal axis from 0 to 30, marked 0, 10, 20, 30. "
         "Vertical axis from 0 to 20, marked 0, 5, 10, 15, 20. "
         "Points: (5, 3.5) (7, 4.9) (10, 7) (12, 8.4) (15, 10.5) (19, 13.3) (21, 14.7) (24, 16.8) (27, 18.9)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.type) + ", question " + std::to_string(c.number));
        AppTest::SetUp();
        showQuestion(categoryNumbered(c.type), c.number);

        std::vector<Node> charts;
        for (const Node& node : contentNodes())
            if (node.role == QAccessible::Chart)
                charts.push_back(node);
        ASSERT_EQ(charts.size(), 1u);
        EXPECT_EQ(charts[0].name.toStdString(), c.name);
        EXPECT_EQ(charts[0].description.toStdString(), c.description);
    }
}

// What a screen reader says of a chart reads as sentences, and says each thing once: no
// dangling separator after a histogram's last bar, no point of a scatter diagram twice where
// the picture shows one dot.
TEST_F(Accessibility, EveryChartIsSaidOnceAndCleanly)
{
    for (Integer type : {1, 10}) {
        const Category& category = categoryNumbered(type);
        for (Integer q = 1; q <= 30; ++q) {
            gWhichQ = q;
            gGraph = 0;
            category.bank();
            if (gGraph != 1)
                continue;
            SCOPED_TRACE("category " + std::to_string(type) + ", question " + std::to_string(q));
            AppTest::SetUp();
            showQuestion(category, q);
            QString said;
            for (const Node& node : contentNodes())
                if (node.role == QAccessible::Chart)
                    said = node.description.trimmed();
            ASSERT_FALSE(said.isEmpty());
            EXPECT_FALSE(said.endsWith(';') || said.endsWith(':')) << said.toStdString();
            QStringList points;
            for (const QRegularExpressionMatch& point : QRegularExpression("\\([^()]*\\)").globalMatch(said))
                points << point.captured();
            EXPECT_EQ(points.size(), QSet<QString>(points.begin(), points.end()).size()) << said.toStdString();
        }
    }
}

TEST_F(Accessibility, TheLinkIsALinkThatOpensThePage)
{
    choose("AboutMerrowby");
    render();
    QAccessibleInterface* link = nullptr;
    for (int i = 0; i < content()->childCount(); ++i)
        if (QAccessibleInterface* child = content()->child(i); child && child->role() == QAccessible::Link)
            link = child;
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(QAccessible::Name), QString(ui::about::DownloadURL));
    ASSERT_NE(link->actionInterface(), nullptr);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(openedURLs(), std::vector<std::string>{ui::about::DownloadURL});
    EXPECT_EQ(gWindow, ScreenAboutFromIntro) << "the About page stays";
}

std::string describe(const std::vector<Event>& events)
{
    std::string all;
    for (const Event& e : events)
        all += "\n  event " + std::to_string(e.type) + " role " + std::to_string(e.node.role) + " \"" +
               e.node.name.toStdString() + "\" labelled \"" + e.label.toStdString() + "\"";
    return all;
}

// A question with two wrong answers that share one hint's words: its number, and the two.
struct SharedHint {
    Integer question = 0;
    Integer first = 0;
    Integer second = 0;
};

SharedHint sharedHintIn(const Category& category)
{
    for (Integer q = 1; q <= 30; ++q) {
        gWhichQ = q;
        gGraph = 0;
        category.bank();
        for (Integer a = 1; a <= 5; ++a)
            for (Integer b = a + 1; b <= 5; ++b)
                if (a != gCorrAnswer && b != gCorrAnswer && gMsgH(1, a) == gMsgH(1, b))
                    return {q, a, b};
    }
    return {};
}

// Qt raises accessibility events only while assistive technology listens: on a desktop
// with the accessibility bus, not on the offscreen platform: CTest runs it there alone.
// What a screen reader says comes from these events: the keyboard's arrival at a control
// (with the title the control is labelled with) and a notification shown.
TEST_F(Accessibility, DISABLED_EachScreenAndEachHintReachesTheScreenReaderOnce)
{
    ASSERT_TRUE(QAccessible::isActive()) << "no assistive technology listens here";
    using Want = std::function<std::string()>;
    const Want nothing = [] { return std::string(); };
    const Want theQuestion = [] {
        std::string all;
        for (Integer i = 1; i <= gNumLinesQ; ++i)
            all += gMsgQ(i) + " ";
        return all;
    };
    const auto firstAnswer = [] { return QAccessible::queryAccessibleInterface(answerWidget(0)); };
    const auto okay = [] { return QAccessible::queryAccessibleInterface(buttonWidget("OkayButton")); };
    const struct {
        const char* change;
        std::function<void()> before;
        std::function<void()> act;
        // Where the keyboard comes to (null: it stays), read with that title; the notification
        // shown ("" for none).
        std::function<QAccessibleInterface*()> focus;
        Want label;
        Want notification;
    } cases[] = {
        {"a question from the menu", [] {}, [] { choose("StatisticalDataProducingData"); }, firstAnswer, theQuestion,
         nothing},
        {"a wrong answer's hint", [] { choose("StatisticalDataProducingData"); },
         [] { answer(gCorrAnswer == 1 ? 2 : 1); }, [] { return nullptr; }, nothing,
         [] { return gMsgH(1, gUserAnswer); }},
        // The answers are disabled under the keyboard: it goes to the one way on, "Another".
        {"a right answer's hint", [] { choose("StatisticalDataProducingData"); }, [] { answerRight(); }, okay, nothing,
         [] { return gMsgH(1, gCorrAnswer); }},
        {"the next question after Another",
         [] {
             choose("StatisticalDataProducingData");
             answerRight();
         },
         [] { window().OkayButton().click(); }, firstAnswer, theQuestion, nothing},
        {"the next question after Pass", [] { choose("StatisticalDataProducingData"); },
         [] { window().PassButton().click(); }, firstAnswer, theQuestion, nothing},
        {"the congratulations",
         [] {
             choose("StatisticalDataProducingData");
             for (Integer k = 1; k < gNumQ(gType); ++k)
                 window().PassButton().click();
         },
         [] { window().PassButton().click(); }, okay, nothing,
         [] { return std::string("If you want to answer the questions you passed"); }},
        {"the About page", [] { choose("StatisticalDataProducingData"); }, [] { choose("AboutMerrowby"); },
         [] { return content(); }, nothing, nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        AppTest::SetUp();
        c.before();
        const std::vector<Event> events = eventsOf(c.act);
        QAccessibleInterface* focus = c.focus();
        const QString notification = toSpacedQString(c.notification());
        const Event* lastFocus = nullptr;
        int notifications = 0;
        for (const Event& e : events) {
            if (e.type == QAccessible::Focus)
                lastFocus = &e;
            if (e.type == QAccessible::ObjectShow && e.node.role == QAccessible::Notification) {
                ++notifications;
                EXPECT_TRUE(e.node.name.contains(notification)) << e.node.name.toStdString();
            }
        }
        if (focus) {
            ASSERT_NE(lastFocus, nullptr) << "the keyboard did not come to the screen" << describe(events);
            EXPECT_EQ(lastFocus->object, focus) << "the keyboard went to " << lastFocus->node.name.toStdString();
            EXPECT_EQ(lastFocus->label.toStdString(), toSpacedQString(c.label()).toStdString())
                << "the control is read with another title";
        } else {
            EXPECT_EQ(lastFocus, nullptr) << "the keyboard moved on the same screen" << describe(events);
        }
        EXPECT_EQ(notifications, notification.isEmpty() ? 0 : 1) << describe(events);
    }
}

TEST_F(Accessibility, DISABLED_AnotherAnswerWithTheSameHintIsToldItAgain)
{
    ASSERT_TRUE(QAccessible::isActive()) << "no assistive technology listens here";
    const Category& category = categoryNumbered(1);
    const SharedHint shared = sharedHintIn(category);
    ASSERT_NE(shared.question, 0) << "no question of the category shares a hint";
    AppTest::SetUp();
    showQuestion(category, shared.question);
    settle();
    answer(shared.first);
    const auto events = eventsOf([&] { answer(shared.second); });
    const auto shown = std::count_if(events.begin(), events.end(), [](const Event& e) {
        return e.type == QAccessible::ObjectShow && e.node.role == QAccessible::Notification;
    });
    EXPECT_EQ(shown, 1) << describe(events);
}

// A chart that takes the place of a text piece is a new object of the chart's kind; the next
// chart of the same kind in its place tells its new values.
TEST_F(Accessibility, DISABLED_AChartIsToldAsAChartWithItsValues)
{
    ASSERT_TRUE(QAccessible::isActive()) << "no assistive technology listens here";
    const Category& displaying = categoryNumbered(1);
    std::vector<Integer> histograms;
    for (Integer q = 1; q <= 30; ++q) {
        gWhichQ = q;
        gGraph = 0;
        displaying.bank();
        if (gGraph == 1 && gChartType(2) == ChartHistogram)
            histograms.push_back(q);
    }
    ASSERT_GE(histograms.size(), 2u);

    AppTest::SetUp();
    const auto first = eventsOf([&] { showQuestion(displaying, histograms[0]); });
    const auto shown = std::find_if(first.begin(), first.end(), [](const Event& e) {
        return e.type == QAccessible::ObjectShow && e.node.role == QAccessible::Chart;
    });
    ASSERT_NE(shown, first.end()) << "no chart appeared" << describe(first);
    EXPECT_EQ(shown->node.name, "Histogram");
    EXPECT_TRUE(shown->node.description.startsWith("Horizontal axis from ")) << shown->node.description.toStdString();

    const QString before = shown->node.description;
    const auto next = eventsOf([&] { showQuestion(displaying, histograms[1]); });
    const auto told = std::find_if(next.begin(), next.end(), [](const Event& e) {
        return e.type == QAccessible::DescriptionChanged && e.node.role == QAccessible::Chart;
    });
    ASSERT_NE(told, next.end()) << "the next histogram's values were not told" << describe(next);
    EXPECT_NE(told->node.description, before);
}

// A screen that did not change raises nothing; Okay over a right answer renames one control,
// once: "Okay" becomes "Another".
TEST_F(Accessibility, DISABLED_OnlyWhatChangedIsTold)
{
    ASSERT_TRUE(QAccessible::isActive()) << "no assistive technology listens here";
    choose("StatisticalDataDisplayingData");
    settle();
    const auto unchanged = eventsOf([] { window().Refresh(); });
    EXPECT_TRUE(unchanged.empty()) << describe(unchanged);

    window().answerButton(gCorrAnswer - 1).click();
    settle();
    const auto okay = eventsOf([] { window().OkayButton().click(); });
    std::vector<QString> renamed;
    for (const Event& e : okay)
        if (e.type == QAccessible::NameChanged)
            renamed.push_back(e.node.name);
    EXPECT_EQ(renamed, std::vector<QString>{"Another"}) << describe(okay);
}

} // namespace
