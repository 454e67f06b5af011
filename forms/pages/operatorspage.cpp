/*
 * Puts a strip with one button under the operators' table and passes its click straight to
 * PageCommands. Both text calls end in setTexts, so the form's texts and the run-time texts stay
 * the same. The strip is not hidden at construction; setUp decides that from the rules.
 */
#include "forms/pages/operatorspage.h"
#include "forms/pages/pagecommands.h"
#include "forms/pages/pagestrip.h"

#include "catalogue/windowcontext.h"
#include "document/doctable.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

OperatorsPage::OperatorsPage(const TableFactory &makeTable, PageCommands &commands)
    : TablePage(doc::DocTable::Opers, makeTable), m_commands(commands)
{
    QHBoxLayout *row = nullptr;
    m_passwords = strip::frame(this, "frameOperatorsPasswords", "horizontalLayout_11", false, 30, &row);
    m_reset = strip::button(m_passwords, row, "buttonResetPasswords");
    strip::spacer(row, 550, true);
    connect(m_reset, &QPushButton::clicked, this, &OperatorsPage::resetPasswords);
    setFormTexts();
}

void OperatorsPage::setTexts()
{
    m_reset->setToolTip(MainWindowTexts::tr("Might be needed to put on a service jumper"));
    m_reset->setText(MainWindowTexts::tr("Reset Passwords"));
}

void OperatorsPage::setFormTexts()
{
    setTexts();
}

void OperatorsPage::retranslate(const CaptionContext &)
{
    setTexts();
}

void OperatorsPage::setUp(const PageRules &rules)
{
    // A hidden frame takes no room in the page's layout, which leaves its height to the table.
    m_passwords->setVisible(rules.operatorPasswords);
    m_reset->setVisible(rules.operatorPasswords);
}

void OperatorsPage::resetPasswords()
{
    m_commands.resetPasswords();
}
