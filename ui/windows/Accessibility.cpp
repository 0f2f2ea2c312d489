/*
 * Gives a screen reader its view of the application object, the click panels, the line edits and
 * the marked frames. Qt hands an object to the factory Face, which answers with a new interface
 * for it, or with null to leave it to Qt's own reading. The Mark functions reach that factory
 * through a dynamic property on the widget. Qt keeps an interface once it has made one, so a
 * widget must be marked before it is first asked about. Announcements build on this: a marked
 * label is hidden and shown again, and the show event carries its text.
 */
#include "Accessibility.h"

#include "ChannelConfigFrame.h"
#include "Product.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace {

constexpr const char* FaceProperty = "k5AccessibleFace";
// Stored in the property as an int. A widget without the property reads as 0, so NoFace has to
// stay the first value.
enum TFace { NoFace, LayoutOnly, Group, Announcement };

class TProgramFace : public QAccessibleApplication {
public:
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? Product::ProgramName : QAccessibleApplication::text(kind);
    }
};

// A TClickPanel is a QLabel, which Qt would read as plain text; the Button role and the press
// action make it something a user can operate.
class TClickPanelFace : public QAccessibleWidget {
public:
    explicit TClickPanelFace(TClickPanel* panel) : QAccessibleWidget(panel, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        // The calculation the button shows, as its description.
        if (kind == QAccessible::Description)
            return Panel()->text();
        // The name comes from here: the base class answers with the accessible name that
        // TChannelConfigDisplay::SetTag gives the panel.
        return QAccessibleWidget::text(kind);
    }
    // Press stands first, ahead of what the base class offers for a widget, such as taking the
    // focus.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        // From the event loop, as a click comes: the press returns before the channel's dialog runs.
        if (action == pressAction())
            QMetaObject::invokeMethod(Panel(), &TClickPanel::clicked, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        // The key's name as Qt gives it in the user's language.
        return action == pressAction() ? QStringList{QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)}
                                       : QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    // The cast holds because the constructor takes nothing but a TClickPanel.
    TClickPanel* Panel() const { return static_cast<TClickPanel*>(widget()); }
};

// A line edit as Qt reads it, but with one run of text attributes over its whole text. Qt's own reading
// answers every offset with a run of no characters, and a screen reader that joins the runs to speak the
// field then drops its last character ("1500" for 15000) or, for a single one, all of it.
class TLineEditFace : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit TLineEditFace(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        // Signals are named by their signature as text, so the compiler does not notice a misspelt
        // or renamed one.
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // The caller gets a bare void pointer, and with several base classes each base lies at its own
    // address. Each branch must therefore cast to exactly the interface asked for; returning plain
    // `this` would hand out the wrong address.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // A hidden text is given as asterisks: "abcd" in password mode reads "****", while NoEcho
    // gives no characters, so that not even the length is told. An empty result falls back to the
    // base class, and an empty description then to the placeholder.
    QString text(QAccessible::Text kind) const override
    {
        QString shown;
        if (kind == QAccessible::Value)
            shown = Hidden() ? QString(Edit()->echoMode() == QLineEdit::NoEcho ? 0 : Edit()->text().size(), u'*')
                             : Edit()->text();
        if (shown.isEmpty())
            shown = QAccessibleWidget::text(kind);
        if (shown.isEmpty() && kind == QAccessible::Description)
            shown = Edit()->placeholderText();
        return shown;
    }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind != QAccessible::Value)
            return QAccessibleWidget::setText(kind, text);
        QString changed = text;
        int position = 0;
        // Intermediate counts as refused too, and a refused text leaves the field as it was. The
        // validator may rewrite the string it is given, which is why the copy is checked and then
        // set.
        if (Edit()->validator() && Edit()->validator()->validate(changed, position) != QValidator::Acceptable)
            return;
        Edit()->setText(changed);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        // The same test as Hidden(), so the state agrees with the methods that withhold the text.
        state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The text.
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: 1 to 3 of "15000" gives "50". A hidden field answers with
        // nothing here, while characterCount still tells its length.
        if (startOffset > endOffset || Hidden())
            return {};
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Edit()->text().size()); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // No attribute differs within the field: one run, the whole text.
        *startOffset = 0;
        *endOffset = std::max(characterCount(), offset);
        // For "15000" an offset from 0 to 5 gets the run 0 to 5. The maximum keeps the run's end
        // from falling before the offset asked about.
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        // The base class finds the boundaries by calling this class's text() and characterCount().
        // A hidden field is answered first, with no range at all.
        return Hidden() ? Nothing(start, end)
                        : QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return Hidden() ? Nothing(start, end)
                        : QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundary, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return Hidden() ? Nothing(start, end)
                        : QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundary, start, end);
    }

    // The caret and the selection.
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    // A line edit has at most one selection, so index 0 is the one that the selection methods
    // below accept.
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Without a selection selectionStart() is -1, so both offsets stay at the 0 set above.
        if (index != 0 || !Edit()->hasSelectedText())
            return;
        *startOffset = Edit()->selectionStart();
        *endOffset = *startOffset + int(Edit()->selectedText().size());
    }
    // Adding replaces the present selection, as there is room for just one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        // QLineEdit wants a start and a length, the interface gives two offsets: 1 to 4 becomes
        // start 1, length 3.
        if (index == 0)
            Edit()->setSelection(startOffset, endOffset - startOffset);
    }

    // Where the characters are, in screen coordinates.
    QRect characterRect(int offset) const override
    {
        const QString text = Edit()->text();
        // The offset just past the last character is a valid caret position but has no character,
        // so it gets an empty rectangle.
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(Edit()->font());
        const QRect area = TextArea();
        const int x = area.left() + metrics.horizontalAdvance(text.left(offset)) - Scrolled();
        const QRect local(x, area.top(), metrics.horizontalAdvance(text.at(offset)), area.height());
        return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override { return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point)); }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The caret visits the end and then the start, so the start is in view last and wins where
        // both do not fit. The caret stays at startIndex.
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }

    // Changing the text.
    void deleteText(int startOffset, int endOffset) override
    {
        // Like the two methods below, this edits a copy and sets the whole text anew. QLineEdit
        // then emits textChanged but not textEdited, puts the caret at the end and clears the
        // selection and the undo history.
        Edit()->setText(Edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override { Edit()->setText(Edit()->text().insert(offset, text)); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
    bool Hidden() const { return Edit()->echoMode() != QLineEdit::Normal; }
    // Offset -2 is the accessibility interface's way of saying "at the caret"; other values pass
    // unchanged.
    int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    static QString Nothing(int* start, int* end)
    {
        *start = *end = -1;
        return {};
    }
    QRect TextArea() const
    {
        QStyleOptionFrame option;
        option.initFrom(Edit());
        return Edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, Edit()) - Edit()->textMargins();
    }
    // How far the text has scrolled left to keep the caret in view.
    int Scrolled() const
    {
        const QFontMetrics metrics(Edit()->font());
        const int caret = metrics.horizontalAdvance(Edit()->text().left(cursorPosition()));
        // QLineEdit has no public call for its scroll offset, so it is worked out from the caret:
        // a caret at 130 in an area 100 wide gives 31, one at 80 gives 0.
        return std::max(0, caret - TextArea().width() + 1);
    }
};

class TFrameFace : public QAccessibleWidget {
public:
    // RoleOf is static because the base class needs the role before this object's own members
    // exist.
    TFrameFace(QWidget* frame, TFace face)
        : QAccessibleWidget(frame, RoleOf(face)), Face(face)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // A layout frame has no name of its own, not even its group box's title.
        if (Face == LayoutOnly && kind == QAccessible::Name)
            return {};
        // An announcement says its text.
        if (Face == Announcement && kind == QAccessible::Name)
            if (auto* label = qobject_cast<QLabel*>(widget()))
                return label->text();
        // A group's name arrives here, from the accessible name MarkGroup set.
        return QAccessibleWidget::text(kind);
    }

private:
    static QAccessible::Role RoleOf(TFace face)
    {
        switch (face) {
        case Group:
            return QAccessible::Grouping;
        case Announcement:
            return QAccessible::Notification;
        // This is LayoutOnly; an unmarked widget never gets a TFrameFace.
        default:
            return QAccessible::Client;
        }
    }

    TFace Face;
};

// Qt offers the object under its class name and then its base classes' names; the name is ignored
// because the object itself is tested. Click panels and line edits are recognised before the
// property is read, so a mark on one of them has no effect. Qt takes ownership of the interface
// returned.
QAccessibleInterface* Face(const QString&, QObject* object)
{
    if (object == qApp)
        return new TProgramFace;
    if (auto* panel = qobject_cast<TClickPanel*>(object))
        return new TClickPanelFace(panel);
    // A spin box's line edit is read through its spin box.
    if (auto* edit = qobject_cast<QLineEdit*>(object); edit && edit->objectName() != QLatin1String("qt_spinbox_lineedit"))
        return new TLineEditFace(edit);
    // Also catches a null object, which the casts above let through, before its property is read.
    if (!object || !object->isWidgetType())
        return nullptr;
    const auto face = static_cast<TFace>(object->property(FaceProperty).toInt());
    return face == NoFace ? nullptr : new TFrameFace(static_cast<QWidget*>(object), face);
}

} // namespace

void InstallAccessibleFaces()
{
    static bool installed = false;
    // exchange sets the flag and answers its old value: false on the first call, true afterwards.
    if (std::exchange(installed, true))
        return;
    // Qt asks the factory installed last first, so Face comes before Qt's own readings.
    QAccessible::installFactory(Face);
}

void MarkLayoutOnly(QWidget* frame)
{
    frame->setProperty(FaceProperty, LayoutOnly);
}

void MarkGroup(QWidget* frame, const QString& name)
{
    frame->setProperty(FaceProperty, Group);
    frame->setAccessibleName(name);
}

void MarkAnnouncement(QWidget* label)
{
    label->setProperty(FaceProperty, Announcement);
}

void Announce(QWidget* label)
{
    // A screen reader speaks a notification when it shows; Qt tells no other change of a text in a
    // way the screen reader reads.
    label->hide();
    // show() on a label already visible would send no event, hence the hide before it.
    label->show();
}

void AnnounceIn(QWidget* window, const QString& text)
{
    // A label of no size: the text is already shown where the window shows it, this is only heard.
    constexpr const char* name = "Announcer";
    // One label per window, found again by its object name and owned by the window.
    auto* label = window->findChild<QLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(window);
        label->setObjectName(QLatin1String(name));
        label->setFixedSize(0, 0);
        // Marked before it is first shown, while Qt has not yet made an interface for it.
        MarkAnnouncement(label);
    }
    // The text must be in place before the label shows, as it is read as the notification's name.
    label->setText(text);
    Announce(label);
}
