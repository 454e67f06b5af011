/*
 * Adds a Read All button to the range strip that RangePage builds, and passes both reads to
 * PageCommands. The range command gets no arguments, so the limits stay in the boxes and are
 * fetched through rangeBegin and rangeEnd. Unlike the range search page, it has separate texts for
 * the form and for run time.
 */
#include "forms/pages/stationspage.h"
#include "forms/pages/pagecommands.h"
#include "forms/pages/pagestrip.h"

#include "catalogue/windowcontext.h"
#include "document/doctable.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

StationsPage::StationsPage(const TableFactory &makeTable, PageCommands &commands)
    : RangePage(doc::DocTable::Stations, makeTable,
                {"frame_5", "horizontalLayout_12", "groupBox_stations_FromNo", "horizontalLayout_13", "lineStationBeg",
                 "groupBox_stations_ToNo", "horizontalLayout_14", "lineStationEnd", "buttonReadSelStations"}),
      m_commands(commands)
{
    QHBoxLayout *row = stripLayout();
    strip::spacer(row, 40, false);
    m_readAll = strip::button(stripFrame(), row, "buttonReadAllStations");
    m_readAll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The expanding spacer comes last, so spare width collects at the right and the controls stay
    // together at the left.
    strip::spacer(row, 13, true);
    connect(readButton(), &QPushButton::clicked, this, &StationsPage::readRange);
    connect(m_readAll, &QPushButton::clicked, this, &StationsPage::readAll);
    setFormTexts();
}

void StationsPage::setFormTexts()
{
    setRangeTitles();
    readButton()->setText(MainWindowTexts::tr("Read Range"));
    m_readAll->setToolTip(MainWindowTexts::tr("Read All 10000 stations"));
    m_readAll->setText(MainWindowTexts::tr("Read All"));
}

void StationsPage::retranslate(const CaptionContext &)
{
    setRangeTitles();
    // The run-time text is longer than the form's "Read Range", so a later call of setFormTexts
    // would bring the short one back.
    readButton()->setText(MainWindowTexts::tr("Read Stations in Range"));
    m_readAll->setText(MainWindowTexts::tr("Read All"));
}

void StationsPage::readRange()
{
    m_commands.readStationRange();
}

void StationsPage::readAll()
{
    m_commands.readAllStations();
}
