#pragma once
// A dialog's settings as one table: each row a key, its default and the
// widget (or member) it comes back into when the dialog opens and is written
// from when it closes. One table a dialog, in place of a list that reads the
// keys and another that writes them.

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;

// Where a settings key lives: under the name of the country chosen at
// start, or shared by every country.
enum class KeyScope { Country, Program };

// What a row reads and writes through: the dialog's keys in the row's scope.
struct SettingsStore
{
    std::function<QVariant(const QString &key, const QVariant &defaultValue)> read;
    std::function<void(const QString &key, const QVariant &value)> write;
};

struct SettingRow
{
    std::function<void(const SettingsStore &store)> restore; // none: written only
    std::function<void(const SettingsStore &store)> save;    // none: read only
    KeyScope scope = KeyScope::Country;

    // Read only where it applies; written all the same.
    SettingRow &readWhen(bool read);
    // Written only while the condition holds when the dialog closes (a
    // choice the dialog shows only in some states).
    SettingRow &writtenWhile(std::function<bool()> condition);
    // Shared by every country.
    SettingRow &forEveryCountry();
};

// When a dialog's table is read and written. Without a main window some
// dialogs read their keys all the same, others show the defaults; few write.
struct SettingsPolicy
{
    bool readWithoutWindow = true;
    bool writeWithoutWindow = false;
};

namespace bind {

// What a stored empty text gives: the default, or the field as the form has it.
enum class EmptyText { GivesDefault, LeavesField };

// A line edit's text.
SettingRow text(const QString &key, QLineEdit *edit, const QString &defaultText, EmptyText empty);
// A check box or radio button: checked or not.
SettingRow check(const QString &key, QAbstractButton *button, const QVariant &defaultValue);
// Two buttons of which one is checked: true checks on, false checks off;
// what is written is whether on is checked.
SettingRow pair(const QString &key, QAbstractButton *on, QAbstractButton *off, bool defaultValue);
// A date and time: nothing stored gives today's date, a stored value that is
// no date and time leaves the form's; written only when valid.
SettingRow date(const QString &key, QDateTimeEdit *edit);
// A combo box's item by its text, case aside; a text it does not offer
// leaves it as it is. Written as the current text.
SettingRow comboText(const QString &key, QComboBox *combo, const QString &defaultText);

// One button of a group, restored from the first key that is true (and what
// follows that choice); each key written from its button.
struct Choice
{
    QString key;
    QAbstractButton *button;
    bool defaultValue = false;
    std::function<void()> then = nullptr;
};
SettingRow firstChecked(std::initializer_list<Choice> choices);

// A value the dialog keeps itself (a folder, a report kind).
SettingRow value(const QString &key, const QVariant &defaultValue, std::function<void(const QVariant &stored)> set,
                 std::function<QVariant()> get);

} // namespace bind

// Reads and writes a table through a store.
class SettingsBinder
{
public:
    using Store = std::function<SettingsStore(KeyScope scope)>;

    SettingsBinder() = default;
    SettingsBinder(QVector<SettingRow> rows, Store store);

    // Every row from what is stored, or from its default when reading is off.
    void restore(bool read) const;
    void save() const;
    bool isEmpty() const { return m_rows.isEmpty(); }

private:
    QVector<SettingRow> m_rows;
    Store m_store;
};
