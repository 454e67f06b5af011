#pragma once
// The stations' page: the table and the read of a range of stations or of
// all of them.
#include "forms/pages/tablepage.h"

class StationsPage : public RangePage
{
    Q_OBJECT
public:
    StationsPage(const TableFactory &makeTable, PageCommands &commands);

    void setFormTexts() override;
    void retranslate(const CaptionContext &context) override;

private slots:
    void readRange();
    void readAll();

private:
    PageCommands &m_commands;
    QPushButton *m_readAll = nullptr;
};
