/*
 * Tests a skinned list's in-place editing and painting by driving it with simulated clicks, keys,
 * wheel and focus changes inside a host widget that records every list message it receives. The
 * fixture places the list and a second line edit in the host and waits until the host window is
 * active, so focus moves and clicks reach the list. Fill picks the edit mode before adding lines,
 * DoubleClick opens the editor, and Type and Key feed it. Each edit test compares the exact order
 * of start, edited and changed messages. The paint tests compare the recorded canvas calls and
 * grabbed viewport pixels.
 */
#include "ui/controls/SkinnedList.h"

#include "ui/controls/InPlaceEditor.h"
#include "platform/WindowMessageEvent.h"
#include "common/WindowMessages.h"

#include "support/RecordingControlCanvas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace hx {
namespace {

// Stands in for the dialog hosting the list: keeps every message it is sent, old texts of
// changed lines decoded while they are still valid.
class Host final : public QWidget {
public:
    // One recorded message; the defaulted equality lets whole vectors be compared with EXPECT_EQ,
    // and PrintTo makes gtest print a failing message with its number in hex.
    struct Message {
        int message;
        std::intptr_t wParam;
        std::string lParam; // the number, or the old text of a changed line
        friend bool operator==(const Message&, const Message&) = default;
        friend void PrintTo(const Message& m, std::ostream* os) {
            *os << std::hex << "0x" << m.message << std::dec << "(" << m.wParam << ", " << m.lParam
                << ")";
        }
    };
    std::vector<Message> messages;
    QColor fill{0x33, 0x66, 0x99};
    // Set: the host answers a change the way a message box would, by taking the focus.
    QWidget* focusOnChange = nullptr;

protected:
    // Only the three list message types are taken here and marked handled by returning true; every
    // other event goes to QWidget. For the changed message the lParam is read as a pointer to a
    // QString and copied into a std::string at once, so the check can still read it after the list
    // moves on.
    bool event(QEvent* e) override {
        const int type = static_cast<int>(e->type());
        if (type == WM_LISTBOX_EDIT_START || type == WM_LISTBOX_ITEM_EDITED ||
            type == WM_LISTBOX_ITEM_CHANGED) {
            const auto* m = static_cast<WindowMessageEvent*>(e);
            messages.push_back({type, m->wParam(),
                                type == WM_LISTBOX_ITEM_CHANGED
                                    ? reinterpret_cast<const QString*>(m->lParam())->toStdString()
                                    : std::to_string(m->lParam())});
            // The focus is taken inside the handler, while the list is still committing;
            // HostTakingTheFocusDuringACommitGetsOneReport relies on this.
            if (type == WM_LISTBOX_ITEM_CHANGED && focusOnChange != nullptr) {
                focusOnChange->setFocus();
            }
            return true;
        }
        return QWidget::event(e);
    }
    // The solid fill gives the parent-backed test a known colour to look for through the list.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), fill); }
};

using M = Host::Message;
// Every edit in these tests opens with this message, and it carries 0 and 0 whichever row was
// double-clicked.
const M kEditStart{WM_LISTBOX_EDIT_START, 0, "0"};

class SkinnedListTest : public ::testing::Test {
protected:
    // The list and the line edit are children of the host, so the raw pointers do not own them and
    // both go away with the host. A failed ASSERT here stops the test before any input is sent to
    // an inactive window.
    void SetUp() override {
        host.resize(400, 420);
        list = new SkinnedList(&host);
        list->setGeometry(20, 80, 113, 275);
        list->SetTextStyle("Arial", 16, 0xFFFFFF, 0xFFFF00, true, 0, 2);
        elsewhere = new QLineEdit(&host);
        elsewhere->setGeometry(200, 10, 100, 20);
        host.show();
        QApplication::setActiveWindow(&host);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    }

    void Fill(int mode, const QStringList& lines) {
        list->SetEditMode(mode);
        for (const QString& line : lines) {
            list->AddItem(line);
        }
    }

    // The user's double-click: the first click selects the line.
    void DoubleClick(int row) {
        // Item views take mouse input on their viewport, so the row's centre is clicked in
        // viewport coordinates.
        const QPoint p = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
    }

    void Type(const QString& text) {
        ASSERT_NE(list->Editor(), nullptr);
        QTest::keyClicks(list->Editor(), text);
    }
    // Without delivering the deferred delete, Editor() could still return the closing editor when
    // the checks right after run.
    void Key(Qt::Key key) {
        ASSERT_NE(list->Editor(), nullptr);
        QTest::keyClick(list->Editor(), key);
        // The closed editor is deleted later; deliver that too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString Line(int row) { return list->item(row)->text(); }

    Host host;
    SkinnedList* list = nullptr;
    QLineEdit* elsewhere = nullptr;
};

// In delay mode a double-click on a line without a delay, such as row 0 or row 2, opens no editor
// and sends nothing.
TEST_F(SkinnedListTest, DelayModeEditsOnlyDelayLinesAndClampsTheCommit) {
    Fill(kEditDelays, {"A dn", "120 ms", "A up"});
    DoubleClick(0);
    DoubleClick(2);
    EXPECT_EQ(list->Editor(), nullptr);
    EXPECT_TRUE(host.messages.empty());

    struct Case {
        QString typed;
        QString line;
        int value;
    };
    // The leading "x" is rejected. "0" is raised to 2 and "70000" is lowered to 60000. The edited
    // message carries row 1 and the clamped number. A changed message follows it, holding the old
    // text, only when the line's text changed, so the "120" case stops after the edited message.
    for (const Case& c :
         {Case{"0", "2 ms", 2}, Case{"70000", "60000 ms", 60000}, Case{"120", "120 ms", 120}}) {
        // Cleared on each round, so every expected list starts again from kEditStart.
        host.messages.clear();
        DoubleClick(1);
        ASSERT_NE(list->Editor(), nullptr);
        const QString before = Line(1);
        EXPECT_EQ(list->Editor()->text(), QString(before).remove(" ms"));
        Type("x" + c.typed); // only digits get in
        Key(Qt::Key_Return);
        EXPECT_EQ(Line(1), c.line);
        std::vector<M> expected = {kEditStart,
                                   {WM_LISTBOX_ITEM_EDITED, 1, std::to_string(c.value)}};
        if (c.line != before) {
            expected.push_back({WM_LISTBOX_ITEM_CHANGED, 1, before.toStdString()});
        }
        EXPECT_EQ(host.messages, expected) << c.typed.toStdString();
        EXPECT_EQ(list->Editor(), nullptr);
        // After the commit no row is marked as being edited, and the selection stays on the edited
        // row.
        EXPECT_EQ(list->ItemBeingEdited(), -1);
        EXPECT_EQ(list->currentRow(), 1);
    }
}

// Escape drops "Jump". Moving the focus away afterwards must not commit the dropped text. Either
// widget may hold the focus once the editor is gone.
TEST_F(SkinnedListTest, EscapeDropsTheEditAndTheFocusLossAfterItCommitsNothing) {
    Fill(kEditPlainText, {"Macro_001", "Macro_002"});
    DoubleClick(1);
    Type("Jump");
    Key(Qt::Key_Escape);
    elsewhere->setFocus();
    EXPECT_EQ(host.messages, std::vector<M>{kEditStart});
    EXPECT_EQ(Line(1), "Macro_002");
    EXPECT_EQ(list->Editor(), nullptr);
    EXPECT_TRUE(list->hasFocus() || elsewhere->hasFocus());
}

// In plain-text mode a focus loss commits the typed text and sends only a changed message, with
// the row and the old text, and no edited message.
TEST_F(SkinnedListTest, LeavingTheEditorKeepsTheText) {
    Fill(kEditPlainText, {"Macro_001", "Macro_002"});
    DoubleClick(0);
    Type("Jump");
    elsewhere->setFocus();
    // Closing on focus loss also deletes the editor later, so the deferred delete is delivered
    // before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Line(0), "Jump");
    EXPECT_EQ(host.messages,
              (std::vector<M>{kEditStart, {WM_LISTBOX_ITEM_CHANGED, 0, "Macro_001"}}));
    EXPECT_TRUE(elsewhere->hasFocus());

    // The wheel commits too, before it scrolls.
    host.messages.clear();
    DoubleClick(1);
    Type("Run");
    // One notch down, an angle delta of -120, at (5, 5) in the viewport.
    QWheelEvent wheel(QPointF(5, 5), list->viewport()->mapToGlobal(QPointF(5, 5)), {}, {0, -120},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    EXPECT_EQ(Line(1), "Run");
    EXPECT_EQ(list->Editor(), nullptr);
}

// With sorting on, "Beta", "Alpha", "Gamma" are shown as Alpha, Beta, Gamma. Renaming Alpha to
// "Zeta" moves it to row 2. Here the changed message comes first, with the new row and the old
// text, and the edited message follows with the start row 0 as wParam and the new index 2 as
// lParam. This is the reverse of the order used in delay mode.
TEST_F(SkinnedListTest, ParentBackedNamesReportTheirStartAndNewIndex) {
    list->setSortingEnabled(true);
    Fill(kEditParentBacked, {"Beta", "Alpha", "Gamma"});
    ASSERT_EQ(Line(0), "Alpha");
    DoubleClick(0);
    Key(Qt::Key_Return); // unchanged: nothing beyond the start
    EXPECT_EQ(host.messages, std::vector<M>{kEditStart});

    host.messages.clear();
    DoubleClick(0);
    Type("Zeta");
    // The keypad Enter key commits the same way Return does.
    Key(Qt::Key_Enter);
    EXPECT_EQ(Line(2), "Zeta");
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(host.messages, (std::vector<M>{kEditStart,
                                             {WM_LISTBOX_ITEM_CHANGED, 2, "Alpha"},
                                             {WM_LISTBOX_ITEM_EDITED, 0, "2"}}));
}

// The focus leaves the editor in the middle of the commit, yet the host still gets exactly one
// edited message and one changed message, no line is added, and the clamped line reads "300 ms".
TEST_F(SkinnedListTest, HostTakingTheFocusDuringACommitGetsOneReport) {
    Fill(kEditDelays, {"A dn", "120 ms"});
    host.focusOnChange = elsewhere;
    DoubleClick(1);
    Type("300");
    Key(Qt::Key_Return);
    EXPECT_EQ(host.messages, (std::vector<M>{kEditStart,
                                             {WM_LISTBOX_ITEM_EDITED, 1, "300"},
                                             {WM_LISTBOX_ITEM_CHANGED, 1, "120 ms"}}));
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(Line(1), "300 ms");
}

TEST_F(SkinnedListTest, LineGoneWhileEditingTakesNothing) {
    Fill(kEditPlainText, {"Macro_001", "Macro_002", "Macro_003"});
    DoubleClick(2);
    Type("Jump");
    // takeItem removes the line under the open editor and hands it back, and delete frees it.
    // After that, Return commits nothing and only the start message remains.
    delete list->takeItem(2);
    Key(Qt::Key_Return);
    EXPECT_EQ(host.messages, std::vector<M>{kEditStart});
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->Editor(), nullptr);
}

// Row 1 is made current so its text call can be told apart by colour.
TEST_F(SkinnedListTest, PaintsLinesOverItsBackground) {
    Fill(kEditDelays, {"A dn", "120 ms"});
    list->setCurrentRow(1);
    test::RecordingControlCanvas canvas;
    list->PaintTo(canvas);
    const QSize client = list->viewport()->size();
    // h is the height of "XYZ" in the list font; the checks use it as the height of one line.
    const int h = QFontMetrics(list->GetListFont()).boundingRect("XYZ").height();
    const std::string w = std::to_string(client.width());
    ASSERT_GE(canvas.calls.size(), 8u);
    EXPECT_EQ(canvas.calls[0],
              "backdrop 0 0 " + w + " " + std::to_string(client.height()) + " -> 0 0");
    // The first line's text call is drawn 2 pixels in and 2 pixels down, from (2, 2) to (width +
    // 2, h + 2), in black.
    EXPECT_EQ(canvas.calls[2], "text \"A \" 2 2 " + std::to_string(client.width() + 2) + " " +
                                   std::to_string(h + 2) + " #000000");
    // The current row is drawn from y = h to 2h across the full client width, in 0xFFFF00, the
    // second colour passed to SetTextStyle in SetUp.
    EXPECT_EQ(canvas.calls[7], "text \"120 ms\" 0 " + std::to_string(h) + " " + w + " " +
                                   std::to_string(2 * h) + " #FFFF00");

    // Below the lines the list background bitmap shows, from (7, 22) on.
    const QImage background = SkinCache().Bitmap(BitmapId::kListBackground);
    ASSERT_FALSE(background.isNull());
    const QImage shown = list->viewport()->grab().toImage();
    const QPoint p(30, client.height() - 20);
    EXPECT_EQ(shown.pixel(p) & 0xFFFFFF, background.pixel(p + QPoint(7, 22)) & 0xFFFFFF);
}

// A parent-backed list with one line shows the host's 0x336699 fill below its lines.
TEST_F(SkinnedListTest, ParentBackedListShowsTheParentsPixels) {
    Fill(kEditParentBacked, {"Гра"});
    list->viewport()->repaint();
    QImage shown = list->viewport()->grab().toImage();
    const QPoint below(30, list->viewport()->height() - 20);
    EXPECT_EQ(shown.pixel(below) & 0xFFFFFF, 0x336699u);

    // Moved over another colour, it takes the background again.
    host.fill = QColor(0x12, 0x34, 0x56);
    host.update();
    // After the host colour changes and the list moves 5 pixels right, the grab shows the new host
    // colour, so the list does not keep showing the old backdrop.
    list->move(25, 80);
    shown = list->viewport()->grab().toImage();
    EXPECT_EQ(shown.pixel(below) & 0xFFFFFF, 0x123456u);
}

} // namespace
} // namespace hx
