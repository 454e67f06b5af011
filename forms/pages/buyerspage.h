#pragma once
// The buyers' page: the table and the read of one buyer by its tax number.
#include "forms/pages/tablepage.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

class BuyersPage : public TablePage
{
    Q_OBJECT
public:
    BuyersPage(const TableFactory &makeTable, PageCommands &commands);

    void setFormTexts() override;
    // The tax number's box is titled in the country's words.
    void retranslate(const CaptionContext &context) override;
    void setUp(const PageRules &rules) override;

private slots:
    void readBuyer();

private:
    PageCommands &m_commands;
    QGroupBox *m_taxNumberBox = nullptr;
    QLineEdit *m_taxNumber = nullptr;
    QPushButton *m_read = nullptr;
    QPushButton *m_program = nullptr; // the form's, which reaches no command
};
