#pragma once
// The device slots on the tool bar: a button a slot for up to five slots,
// else the model list; each shows its model's picture, connected or not.
#include <QList>
#include <QString>
#include <functional>

class QComboBox;
class QToolBar;
class ShellState;

class DeviceSlotBar
{
public:
    explicit DeviceSlotBar(ShellState &shell) : m_shell(shell) {}
    ~DeviceSlotBar();

    // Adds the slot widgets to the tool bar, once; chosen runs with the
    // model name of the button or the list entry used.
    void build(QToolBar *bar, std::function<void(const QString &modelName)> chosen);
    // A slot's (from 1) picture, connected or not; on the model list,
    // connected or makeCurrent selects it. Asked before the bar is built, it
    // is shown once it is.
    void show(int slotNumber, bool connected, bool makeCurrent);
    // The model list; off the tool bar while the slots have buttons.
    QComboBox *modelCombo() const { return m_modelCombo; }

private:
    void addSlotButton(QToolBar *bar, int slotNumber);

    struct Pending
    {
        int slotNumber;
        bool connected;
        bool makeCurrent;
    };
    ShellState &m_shell;
    QComboBox *m_modelCombo = nullptr;
    std::function<void(const QString &)> m_chosen;
    QList<Pending> m_pending;
};
