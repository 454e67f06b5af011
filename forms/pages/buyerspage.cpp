/*
 * Builds the buyers' page, whose strip holds one tax number and hands it to PageCommands when Read
 * is clicked. The base constructor puts the table in first, so the strip lands under it. The
 * constructor sets the form's texts, and retranslate later puts the country's title on the box.
 */
#include "forms/pages/buyerspage.h"
#include "forms/pages/pagecommands.h"
#include "forms/pages/pagestrip.h"
#include "forms/windowtexts.h"

#include "catalogue/windowcontext.h"
#include "document/doctable.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

// The page keeps a reference to commands, not a copy, so that object must outlive the page.
BuyersPage::BuyersPage(const TableFactory &makeTable, PageCommands &commands)
    : TablePage(doc::DocTable::BuyersTins, makeTable), m_commands(commands)
{
    QHBoxLayout *row = nullptr;
    QFrame *frame = strip::frame(this, "frame_3", "horizontalLayout_4", true, 60, &row);
    m_taxNumberBox =
        strip::numberBox(frame, row, "groupBox_BuyersTin", "horizontalLayout_5", "lineBuyer", true, &m_taxNumber);
    strip::spacer(row, 5, false);
    m_read = strip::button(frame, row, "buttonReadSelBuyer");
    m_program = strip::button(frame, row, "buttonProgSelBuyer");
    strip::spacer(row, 231, true);
    connect(m_read, &QPushButton::clicked, this, &BuyersPage::readBuyer);
    setFormTexts();
}

void BuyersPage::setFormTexts()
{
    m_taxNumberBox->setTitle(MainWindowTexts::tr("BULSTAT"));
    m_read->setText(MainWindowTexts::tr("Read"));
    m_program->setText(MainWindowTexts::tr("Program"));
}

void BuyersPage::retranslate(const CaptionContext &context)
{
    m_taxNumberBox->setTitle(buyersTaxNumberTitle(context));
    m_read->setText(MainWindowTexts::tr("Read"));
}

void BuyersPage::setUp(const PageRules &)
{
    m_program->hide();
}

void BuyersPage::readBuyer()
{
    // The number goes on as typed, so an empty box hands over an empty string.
    m_commands.readBuyer(m_taxNumber->text());
}
