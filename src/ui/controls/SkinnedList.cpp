/*
 * Runs a QListWidget whose lines are painted here rather than by its delegate. Each paint draws
 * the lines through a QtControlCanvas into an off-screen buffer, then copies that buffer to the
 * viewport in one step. The buffer starts from a captured background: the list background bitmap,
 * or in kEditParentBacked mode the parent's own window background under the list. Moves, resizes
 * and mode changes clear backgroundReady, so the next paint captures again. Editing runs from
 * BeginItemEdit through an InPlaceEditor to EndItemEdit, where PlanEditCommit decides what a
 * commit changes. The parent learns of each step through synchronously sent WindowMessageEvents.
 */
#include "ui/controls/SkinnedList.h"

#include "ui/controls/InPlaceEditor.h"
#include "ui/controls/QtControlCanvas.h"
#include "platform/WindowMessageEvent.h"
#include "common/WindowMessages.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <string>
#include <vector>

namespace hx {
namespace {

// The build fails if the list background's enum value ever stops being 145.
constexpr int kListBackgroundBitmap = static_cast<int>(BitmapId::kListBackground);
static_assert(kListBackgroundBitmap == 145);

// Packs 0xRRGGBB and drops alpha: red 255, green 128, blue 0 gives 0xFF8000.
Colour FromQColor(const QColor& c) {
    return (static_cast<Colour>(c.red()) << 16) | (static_cast<Colour>(c.green()) << 8) |
           static_cast<Colour>(c.blue());
}

// Every line is as high as the list font's text; nothing is drawn by the delegate.
class LineHeightDelegate final : public QStyledItemDelegate {
public:
    // A plain function pointer, so the constructor's captureless lambda converts to it. It is
    // called on each size query, so a font change takes effect once the items are laid out again.
    LineHeightDelegate(SkinnedList* list, int (*height)(const SkinnedList*))
        : QStyledItemDelegate(list), list_(list), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {1, height_(list_)};
    }

private:
    SkinnedList* list_;
    int (*height_)(const SkinnedList*);
};

} // namespace

// Text colours come from the palette until SetTextStyle replaces them.
SkinnedList::SkinnedList(QWidget* parent) : QListWidget(parent) {
    style.textColour = FromQColor(palette().color(QPalette::Text));
    style.selectedTextColour = FromQColor(palette().color(QPalette::HighlightedText));
    setItemDelegate(
        new LineHeightDelegate(this, [](const SkinnedList* list) { return list->ItemHeight(); }));
    // The view may take one size hint for all lines, which holds because every line has the same
    // height.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The scroll bar value then counts lines, which PaintTo uses as a fallback for the top line.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // paintEvent covers the whole viewport itself, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // A selection change repaints every line at once, not only the two lines involved.
    connect(this, &QListWidget::itemSelectionChanged, viewport(), qOverload<>(&QWidget::update));
    // Scrolling by the bar keeps what is being typed, as every way of leaving the editor does.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        setFocus();
        EndItemEdit(true);
    });
}

SkinnedList::~SkinnedList() = default;

void SkinnedList::SetTextStyle(const QString& face, int height, Colour textColour,
                               Colour selectedTextColour, bool shadowOn, Colour shadowColour,
                               int shadowOffset) {
    style.textColour = textColour;
    style.selectedTextColour = selectedTextColour;
    style.shadowOn = shadowOn;
    style.shadowColour = shadowColour;
    style.shadowOffset = shadowOffset;
    QFont font(face);
    // A height of zero or less becomes 1 pixel.
    font.setPixelSize(height > 0 ? height : 1);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    listFont = font;
    // Lays the items out again so their size hints pick up the new font's line height.
    doItemsLayout();
    viewport()->update();
}

int SkinnedList::AddItem(const QString& text, std::intptr_t itemData) {
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, QVariant::fromValue<qint64>(itemData));
    addItem(item);
    // The item's row is used rather than count() - 1, because with sorting on the item lands at
    // its sorted place.
    return row(item);
}

int SkinnedList::InsertItem(int index, const QString& text, std::intptr_t itemData) {
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, QVariant::fromValue<qint64>(itemData));
    insertItem(index, item);
    return row(item);
}

void SkinnedList::SetEditMode(int mode) {
    editMode = mode;
    // The mode decides where the background comes from, so it is captured again at the next paint.
    backgroundReady = false;
    viewport()->update();
}

QFont SkinnedList::GetListFont() const {
    // The widget's own font is used until SetTextStyle sets one.
    return listFont ? *listFont : font();
}

int SkinnedList::ItemHeight() const {
    return QFontMetrics(GetListFont()).boundingRect(QStringLiteral("XYZ")).height();
}

int SkinnedList::SelectedLine() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    // Single selection leaves at most one item; -1 means none.
    return selected.isEmpty() ? -1 : row(selected.front());
}

// sendEvent is synchronous, so the parent has handled the message before this returns; without a
// parent nothing is sent.
void SkinnedList::SendToParent(int message, std::intptr_t wParam, std::intptr_t lParam) {
    if (QWidget* parent = parentWidget()) {
        WindowMessageEvent sent(message, wParam, lParam);
        QCoreApplication::sendEvent(parent, &sent);
    }
}

void SkinnedList::BeginItemEdit() {
    // The parent is told even when no line is selected and no editor opens.
    SendToParent(WM_LISTBOX_EDIT_START, 0, 0);
    const int s = SelectedLine();
    if (s < 0) {
        return;
    }
    // One editor at a time: an open one keeps its text before the next opens.
    EndItemEdit(true);
    const QRect line = visualItemRect(item(s));
    auto* edit = new InPlaceEditor(this);
    edit->setFrame(true);
    edit->setFont(GetListFont());
    // The editor is 2 pixels taller at top and bottom than the line: a line at y 20, 16 high,
    // gives an editor from 18, 20 high. The viewport's offset is added because the editor is a
    // child of the list, not of its viewport.
    edit->setGeometry(line.adjusted(0, -2, 0, 2).translated(viewport()->pos()));
    if (editMode == kEditDelays) {
        static const QRegularExpression digits(QStringLiteral("[0-9]*"));
        // Accepts digits only, including an empty text.
        edit->setValidator(new QRegularExpressionValidator(digits, edit));
    }
    edit->setText(QString::fromStdString(EditorStartText(editMode, item(s)->text().toStdString())));
    edit->selectAll();
    // editStartIndex outlives the edit for the kEditParentBacked report, while m_iItemBeingEdited
    // is cleared when the editor closes.
    m_iItemBeingEdited = editStartIndex = s;
    editor = edit;
    edit->show();
    edit->setFocus(Qt::OtherFocusReason);
}

void SkinnedList::EndItemEdit(bool commit) {
    if (!editor) {
        return;
    }
    // Close the editor and forget the line before anything is sent: a parent that opens a message
    // box takes the focus, and the editor's report of that must not commit a second time.
    InPlaceEditor* edit = editor;
    editor = nullptr;
    const int line = m_iItemBeingEdited;
    m_iItemBeingEdited = -1;
    const QString typed = edit->text();
    const bool hadFocus = edit->hasFocus();
    edit->hide();
    edit->deleteLater(); // it may be the sender of the request being handled
    if (hadFocus) {
        setFocus(Qt::OtherFocusReason);
    }

    // A line that went away while it was being edited has nothing left to take the text.
    if (!commit || line < 0 || line >= count()) {
        return;
    }
    // old lives until this method returns, so the address sent with WM_LISTBOX_ITEM_CHANGED stays
    // valid while the parent handles it.
    const QString old = item(line)->text();
    const EditCommit plan = PlanEditCommit(editMode, old.toStdString(), typed.toStdString());
    if (plan.delayValue) {
        SendToParent(WM_LISTBOX_ITEM_EDITED, line, *plan.delayValue);
    }
    // The count is checked again because the parent may have removed lines while handling the sent
    // message.
    if (!plan.replaceLine || line >= count()) {
        return;
    }
    // The line is taken out and added again rather than renamed, so that with sorting on it moves
    // to its sorted place.
    delete takeItem(line);
    const QString text = QString::fromStdString(plan.newText);
    const int now = isSortingEnabled() ? AddItem(text) : InsertItem(line, text);
    setCurrentRow(now);
    SendToParent(WM_LISTBOX_ITEM_CHANGED, now, reinterpret_cast<std::intptr_t>(&old));
    if (editMode == kEditParentBacked) {
        SendToParent(WM_LISTBOX_ITEM_EDITED, editStartIndex, now);
    }
}

bool SkinnedList::event(QEvent* e) {
    // The message number doubles as the event type; a nonzero wParam commits the text.
    if (e->type() == static_cast<QEvent::Type>(WM_EDIT_HELPER_DONE)) {
        EndItemEdit(static_cast<WindowMessageEvent*>(e)->wParam() != 0);
        return true;
    }
    return QListWidget::event(e);
}

void SkinnedList::CaptureBackground() {
    const QSize client = viewport()->size();
    // The image is reallocated only when the viewport size changes; the black fill covers whatever
    // the steps below leave undrawn.
    if (backgroundBitmap.size() != client) {
        backgroundBitmap = QImage(client, QImage::Format_RGB32);
    }
    if (backgroundBitmap.isNull()) {
        return;
    }
    backgroundBitmap.fill(Qt::black);
    QWidget* parent = parentWidget();
    if (parent == nullptr) {
        return;
    }
    if (editMode == kEditParentBacked) {
        // The parent's own picture under the list, without any of its child widgets.
        const QRect under(viewport()->mapTo(parent, QPoint(0, 0)), client);
        // DrawWindowBackground without DrawChildren paints only the parent's background, not the
        // list or its siblings.
        parent->render(&backgroundBitmap, QPoint(0, 0), QRegion(under),
                       QWidget::DrawWindowBackground);
    } else {
        QtCanvas canvas(backgroundBitmap, skins, fonts, {});
        // Copies a client-sized part of the bitmap, starting at the fixed list offset, to the
        // image's origin.
        canvas.DrawBitmapPart(BitmapId::kListBackground,
                              {kListBackgroundX, kListBackgroundY, client.width(), client.height()},
                              0, 0);
    }
    backgroundReady = true;
}

void SkinnedList::PaintTo(ControlCanvas& canvas) {
    ListFrame frame;
    frame.clientWidth = viewport()->width();
    frame.clientHeight = viewport()->height();
    frame.itemHeight = ItemHeight();
    const QModelIndex top = indexAt(QPoint(1, 1));
    // With no line under (1, 1) the top line comes from the scroll bar value, which counts lines
    // under per-item scrolling.
    frame.topIndex = top.isValid() ? top.row() : verticalScrollBar()->value();
    frame.selectedIndex = SelectedLine();
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count()));
    for (int i = 0; i < count(); ++i) {
        lines.push_back(item(i)->text().toStdString());
    }
    PaintListLines(canvas, style, editMode, isEnabled(), frame, lines);
}

void SkinnedList::paintEvent(QPaintEvent*) {
    // A size change forces a new capture even when the flag is still set.
    if (!backgroundReady || backgroundBitmap.size() != viewport()->size()) {
        CaptureBackground();
    }
    QImage buffer(viewport()->size(), QImage::Format_RGB32);
    if (buffer.isNull()) {
        return;
    }
    {
        // The block ends the canvas before the buffer is copied to the screen.
        QtControlCanvas canvas(buffer, skins, fonts, GetListFont(), backgroundBitmap);
        PaintTo(canvas);
    }
    QPainter painter(viewport());
    painter.drawImage(0, 0, buffer);
}

void SkinnedList::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    const int s = SelectedLine();
    // The base handler has already selected the clicked line; only lines that CanEditLine accepts
    // open an editor.
    if (s < 0 || !CanEditLine(editMode, item(s)->text().toStdString())) {
        return;
    }
    // A double-click below the last line leaves the selection on an older line, so the click must
    // fall inside that line.
    if (visualItemRect(item(s)).contains(event->position().toPoint())) {
        BeginItemEdit();
    }
}

void SkinnedList::wheelEvent(QWheelEvent* event) {
    // Any open edit is committed before scrolling moves the line away; accepting the event keeps
    // the wheel from reaching the parent.
    EndItemEdit(true);
    QListWidget::wheelEvent(event);
    event->accept();
}

void SkinnedList::moveEvent(QMoveEvent* event) {
    QListWidget::moveEvent(event);
    // Moving changes which parent pixels lie under the list, so the background is captured again.
    backgroundReady = false;
    viewport()->update();
}

void SkinnedList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    // The editor's geometry no longer matches its line after a resize, so its text is committed
    // first.
    EndItemEdit(true);
    backgroundReady = false;
    viewport()->update();
}

} // namespace hx
