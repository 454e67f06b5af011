/*
 * Offers the device slots on the tool bar as buttons or as a combo box, and hands the model name
 * the user picks to one callback. The combo box is made and filled in both cases, and its
 * existence marks the bar as built. Pictures asked for earlier wait in a queue that build replays
 * through show.
 */
#include "app/deviceslotbar.h"

#include "app/device/ui/viewapply.h"
#include "app/device/viewrules.h"
#include "app/shellstate.h"
#include "forms/icons.h"

#include <QComboBox>
#include <QToolBar>
#include <QToolButton>

#include <utility>

DeviceSlotBar::~DeviceSlotBar()
{
    // Off the tool bar the model list has no parent to free it.
    if (m_modelCombo && !m_modelCombo->parent())
        delete m_modelCombo;
}

void DeviceSlotBar::build(QToolBar *bar, std::function<void(const QString &)> chosen)
{
    // A second call is ignored whole, so the first callback stays in force.
    if (m_modelCombo)
        return;
    m_chosen = std::move(chosen);
    const int barHeight = bar->height();
    m_modelCombo = new QComboBox;
    m_modelCombo->setIconSize(QSize(32, 32));
    m_modelCombo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_modelCombo->setFixedWidth(8 * barHeight);
    for (const CDeviceSlot &slot : std::as_const(m_shell.deviceSlots()))
        m_modelCombo->addItem(programIcon(slot.model.iconPath()), slot.model.modelName(), QSize(1, 2 * barHeight));
    if (!slotButtonsMode(int(m_shell.deviceSlots().size()))) {
        m_modelCombo->setMaxVisibleItems(m_shell.deviceSlots().size());
        bar->addWidget(m_modelCombo);
    } else if (m_shell.currentCountry() != Country::None) {
        // Without a country, neither buttons nor list reach the bar in this mode.
        for (int n = 1; n <= m_shell.deviceSlots().size(); ++n)
            addSlotButton(bar, n);
    }
    // textActivated comes only from the user's choice, so a selection made by code does not run
    // the callback.
    QObject::connect(m_modelCombo, &QComboBox::textActivated, m_modelCombo, [this](const QString &name) {
        if (m_chosen)
            m_chosen(name);
    });
    // The pictures the start dialog asked for before the tool bar was there.
    for (const Pending &p : std::exchange(m_pending, {}))
        show(p.slotNumber, p.connected, p.makeCurrent);
}

void DeviceSlotBar::addSlotButton(QToolBar *bar, int slotNumber)
{
    // Slot numbers start at 1, so slot 1 is entry 0; the reference lets the button be stored in
    // the shell's own slot below.
    CDeviceSlot &slot = m_shell.deviceSlots()[slotNumber - 1];
    auto *button = new QToolButton(bar);
    button->setIconSize(QSize(24, 24));
    button->setIcon(programIcon(slotPicture(slot.model, false)));
    button->setText(slot.model.modelName());
    button->setToolTip(slot.model.modelName());
    button->setToolButtonStyle(slotTextUnderIcon(m_shell.currentFirm(), int(m_shell.deviceSlots().size()))
                                   ? Qt::ToolButtonTextUnderIcon
                                   : Qt::ToolButtonIconOnly);
    // The text is read at the click, so it must stay the model name even where only the icon
    // shows.
    QObject::connect(button, &QToolButton::clicked, button, [this, button] {
        if (m_chosen)
            m_chosen(button->text());
    });
    bar->addWidget(button);
    slot.toolButton = button;
}

void DeviceSlotBar::show(int slotNumber, bool connected, bool makeCurrent)
{
    if (!m_modelCombo) {
        m_pending.append({slotNumber, connected, makeCurrent});
        return;
    }
    updateDeviceSlotItem(m_shell.deviceSlots(), slotNumber, connected, makeCurrent, m_modelCombo);
}
