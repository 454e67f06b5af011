#pragma once
// The operators' page: the table and, where the model has them, the reset
// of the device's operator passwords.
#include "forms/pages/tablepage.h"

class QFrame;
class QPushButton;

class OperatorsPage : public TablePage
{
    Q_OBJECT
public:
    OperatorsPage(const TableFactory &makeTable, PageCommands &commands);

    void setFormTexts() override;
    void retranslate(const CaptionContext &context) override;
    void setUp(const PageRules &rules) override;

private slots:
    void resetPasswords();

private:
    void setTexts();

    PageCommands &m_commands;
    QFrame *m_passwords = nullptr;
    QPushButton *m_reset = nullptr;
};
