#include "windows/NamedList.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {
constexpr char kCaptionProperty[] = "zelvaneListCaption";

// The list's caption as its name and its entry as its value, and as its text: readers on Linux
// read a list's value from its text (Qt tells them no chosen entry of the list), and speak the
// new entry when the text changes. The entries' list is its child, and its actions open and
// close that list, as for Qt's own lists.
class ListAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListAccessible(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return list()->accessibleName();
        case QAccessible::Value:
            return list()->currentText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // The text: the entry chosen, read only, and selected whole, as in a list whose entry can be
    // typed: readers speak a new entry that comes in selected, as it does when the arrow keys
    // choose it.
    QString text(int start, int end) const override
    {
        return list()->currentText().mid(start, end - start);
    }
    int characterCount() const override { return int(list()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return list()->currentText().isEmpty() ? 0 : 1; }
    void selection(int index, int *start, int *end) const override
    {
        *start = 0;
        *end = index == 0 ? characterCount() : 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return QString();
    }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *listInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String("QComboBox") || !object->property(kCaptionProperty).toBool())
        return nullptr;
    auto *list = static_cast<QComboBox *>(object);
    return list->isEditable() ? nullptr : new ListAccessible(list);
}
} // namespace

namespace NamedList {

void SetCaption(QComboBox *list, const QString &caption)
{
    static const bool kFactoryInstalled = [] {
        QAccessible::installFactory(listInterface);
        return true;
    }();
    Q_UNUSED(kFactoryInstalled);
    list->setProperty(kCaptionProperty, true);
    list->setAccessibleName(caption);
    // The entry's text changed: readers speak the new one. Told as text that came in, not as
    // one text exchanged for another: readers say "selection deleted" for the old one first.
    QObject::connect(list, &QComboBox::currentTextChanged, list, [list](const QString &text) {
        QAccessibleTextInsertEvent event(list, 0, text);
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace NamedList
