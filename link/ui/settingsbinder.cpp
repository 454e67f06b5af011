/*
 * Moves settings between a store and a dialog's widgets. Each bind function builds a row whose
 * restore and save closures hold the key and the raw widget pointers, so the widgets must still
 * exist whenever the binder runs. SettingsBinder walks its rows in order and gets a store for each
 * row's scope. The SettingRow modifiers change a row before it is handed to the binder.
 */
#include "link/ui/settingsbinder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QDateTimeEdit>
#include <QLineEdit>

SettingRow &SettingRow::readWhen(bool read)
{
    if (!read)
        restore = nullptr;
    return *this;
}

SettingRow &SettingRow::writtenWhile(std::function<bool()> condition)
{
    if (save) {
        // The condition is tested at each save, not now. A second call wraps the first, so both
        // conditions must hold.
        save = [save = std::move(save), condition = std::move(condition)](const SettingsStore &store) {
            if (condition())
                save(store);
        };
    }
    return *this;
}

SettingRow &SettingRow::forEveryCountry()
{
    scope = KeyScope::Program;
    return *this;
}

namespace bind {

SettingRow text(const QString &key, QLineEdit *edit, const QString &defaultText, EmptyText empty)
{
    SettingRow row;
    row.restore = [=](const SettingsStore &store) {
        const QString stored = store.read(key, defaultText).toString();
        if (!stored.isEmpty())
            edit->setText(stored);
        else if (empty == EmptyText::GivesDefault)
            edit->setText(defaultText);
    };
    row.save = [=](const SettingsStore &store) { store.write(key, edit->text()); };
    return row;
}

SettingRow check(const QString &key, QAbstractButton *button, const QVariant &defaultValue)
{
    SettingRow row;
    row.restore = [=](const SettingsStore &store) { button->setChecked(store.read(key, defaultValue).toBool()); };
    row.save = [=](const SettingsStore &store) { store.write(key, button->isChecked()); };
    return row;
}

// Only the state of on is stored. Restoring checks one button and relies on the two being
// exclusive to uncheck the other.
SettingRow pair(const QString &key, QAbstractButton *on, QAbstractButton *off, bool defaultValue)
{
    SettingRow row;
    row.restore = [=](const SettingsStore &store) {
        (store.read(key, defaultValue).toBool() ? on : off)->setChecked(true);
    };
    row.save = [=](const SettingsStore &store) { store.write(key, on->isChecked()); };
    return row;
}

SettingRow date(const QString &key, QDateTimeEdit *edit)
{
    SettingRow row;
    row.restore = [=](const SettingsStore &store) {
        const QVariant stored = store.read(key, QVariant());
        // An empty value gives today's date; a non-empty one that is no valid date leaves the edit
        // unchanged.
        if (stored.toString().isEmpty())
            edit->setDate(QDate::currentDate());
        else if (stored.toDateTime().isValid())
            edit->setDateTime(stored.toDateTime());
    };
    row.save = [=](const SettingsStore &store) {
        if (edit->dateTime().isValid())
            store.write(key, edit->dateTime());
    };
    return row;
}

SettingRow comboText(const QString &key, QComboBox *combo, const QString &defaultText)
{
    SettingRow row;
    row.restore = [=](const SettingsStore &store) {
        // MatchFixedString ignores case, so a stored "eur" finds "EUR". A text not in the list
        // keeps the current selection.
        const int found = combo->findText(store.read(key, defaultText).toString(), Qt::MatchFixedString);
        if (found >= 0)
            combo->setCurrentIndex(found);
    };
    row.save = [=](const SettingsStore &store) { store.write(key, combo->currentText()); };
    return row;
}

SettingRow firstChecked(std::initializer_list<Choice> choices)
{
    // The closures outlive the initializer list's array, so they need a copy of their own.
    const QVector<Choice> list(choices);
    SettingRow row;
    row.restore = [list](const SettingsStore &store) {
        // The order sets the priority: with stored values false, true, true the second button is
        // checked and the third is not looked at. If none is true, no button changes.
        for (const Choice &c : list) {
            if (store.read(c.key, c.defaultValue).toBool()) {
                c.button->setChecked(true);
                if (c.then)
                    c.then();
                return;
            }
        }
    };
    row.save = [list](const SettingsStore &store) {
        for (const Choice &c : list)
            store.write(c.key, c.button->isChecked());
    };
    return row;
}

SettingRow value(const QString &key, const QVariant &defaultValue, std::function<void(const QVariant &stored)> set,
                 std::function<QVariant()> get)
{
    SettingRow row;
    row.restore = [=](const SettingsStore &store) { set(store.read(key, defaultValue)); };
    row.save = [=](const SettingsStore &store) { store.write(key, get()); };
    return row;
}

} // namespace bind

SettingsBinder::SettingsBinder(QVector<SettingRow> rows, Store store)
    : m_rows(std::move(rows)), m_store(std::move(store))
{
}

void SettingsBinder::restore(bool read) const
{
    for (const SettingRow &row : m_rows) {
        if (!row.restore)
            continue;
        SettingsStore store = m_store(row.scope);
        // Only this local store is changed. The rows run their usual code but receive their
        // defaults; a date row, whose default is empty, shows today.
        if (!read)
            store.read = [](const QString &, const QVariant &defaultValue) { return defaultValue; };
        row.restore(store);
    }
}

void SettingsBinder::save() const
{
    for (const SettingRow &row : m_rows) {
        if (row.save)
            row.save(m_store(row.scope));
    }
}
