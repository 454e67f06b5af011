#pragma once
// The tests' way into a parser's state: a decoder is handed a record the
// way a walk would hand it, after the records before it had left their
// figures (a report count, the rates in force, the last dates); the tests
// set those figures here rather than walk the records that make them.
// The program has no use for it.

#include "fiscalmemory/fmhelper.h"

class FmParserTestAccess
{
public:
    // The walk's state the decoders share.
    static FmParseState &state(CFmHelper &parser) { return parser.walkState(); }
    // The table of rates a walk makes at its start, every group at fill.
    static void giveTaxRates(CFmHelper &parser, int count, double fill = 0)
    {
        parser.walkState().setTaxRates(std::vector<double>(size_t(count), fill));
    }
    // A country parser's own figures: the Bulgarian sums, the Polish period,
    // the Kazakh firmware version.
    template <class Parser> static auto &sums(Parser &parser) { return parser.m_sums; }
    template <class Parser> static auto &stats(Parser &parser) { return parser.m_stats; }
    template <class Parser> static auto &firmwareVersion(Parser &parser) { return parser.m_firmwareVersion; }
};
