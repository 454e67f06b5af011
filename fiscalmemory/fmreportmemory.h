#pragma once
// The texts a parser shows on many lines, made and registered once a parser
// (the lines themselves are kept compact by FmReportLines).

#include "fiscalmemory/fmtypes.h"

#include <QHash>
#include <QString>

#include <cstring>
#include <memory>

// The source of a text (a literal to translate or show as written) as a key
// by its characters. A literal's hash is worked out when the program is
// compiled; of() takes one known only at run time. The characters are not
// copied: they are a literal's, or of a table that lasts as long.
class FmSource
{
public:
    constexpr FmSource() = default;
    template <size_t N> consteval FmSource(const char (&text)[N]) : FmSource(text, N - 1) {}
    static constexpr FmSource of(const char *text)
    {
        if (!text)
            return FmSource();
        size_t n = 0;
        while (text[n])
            ++n;
        return FmSource(text, n);
    }

    const char *text() const { return m_text; }
    quint32 size() const { return m_size; }
    quint32 hash() const { return m_hash; }
    bool operator==(const FmSource &o) const
    {
        return m_hash == o.m_hash && m_size == o.m_size
            && (m_text == o.m_text || std::memcmp(m_text, o.m_text, m_size) == 0);
    }

private:
    constexpr FmSource(const char *text, size_t n) : m_text(text), m_size(quint32(n))
    {
        quint32 h = 2166136261u; // FNV-1a
        for (size_t i = 0; i < n; ++i)
            h = (h ^ quint8(text[i])) * 16777619u;
        m_hash = h;
    }
    const char *m_text = "";
    quint32 m_size = 0;
    quint32 m_hash = 2166136261u;
};

// Texts a parser makes once and shows on many lines (translated labels,
// labels of a tax group), by the caller's key: the source of the text, a
// family of texts and a number within it. Each is registered in the
// parser's table, so lists find it by its number; a reference stays valid
// while the cache lives.
class FmTextCache
{
public:
    struct Key
    {
        FmSource source;
        int family = 0;
        int index = 0;
        bool operator==(const Key &o) const { return family == o.family && index == o.index && source == o.source; }
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.source.hash(), key.family, key.index);
        }
    };

    FmTextCache() : m_texts(FmTextTable::make()) {}

    // The text of the key, made by make() the first time (make may ask the
    // cache for other texts).
    template <class Make> const FmText &get(const Key &key, Make make) const
    {
        if (const FmText *found = m_table.value(key))
            return *found;
        const FmText &made = m_texts->add(make());
        m_table.insert(key, &made);
        return made;
    }

    // A text registered without a key: for one the caller keeps itself.
    const FmText &add(QString text) const { return m_texts->add(std::move(text)); }

private:
    mutable QHash<Key, const FmText *> m_table;
    std::shared_ptr<FmTextTable> m_texts; // where the texts stay put
};
