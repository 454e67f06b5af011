#pragma once
// What sets a model apart from the others of its country, by name. The
// catalogue's family (modelType) and variant numbers become traits in one
// table (modeltraits.cpp); the rest is learned from the device's
// identification. The traits are the catalogue's own: from them, the row's
// country and its edition it sets the capabilities (capability.h), which is
// what the code outside catalogue/ asks of a model.

#include "catalogue/capability.h"

#include <QtGlobal>

#include <bitset>
#include <initializer_list>

class CEcrFirmPars;

// The traits by name are the catalogue's own (catalogue/modeltraitlist.h,
// which only catalogue/ includes); code outside it asks capabilities.
enum class ModelTrait : int;

class ModelTraits
{
public:
    constexpr ModelTraits() = default;
    ModelTraits(std::initializer_list<ModelTrait> traits);

    bool has(ModelTrait t) const { return (m_bits >> int(t)) & 1u; }
    void set(ModelTrait t, bool on = true);
    // A capability, of the values that of() makes; the others have none.
    bool has(Capability c) const { return m_capabilities.test(size_t(c)); }
    ModelTraits &operator|=(const ModelTraits &o)
    {
        m_bits |= o.m_bits;
        m_capabilities |= o.m_capabilities;
        return *this;
    }
    bool operator==(const ModelTraits &o) const { return m_bits == o.m_bits && m_capabilities == o.m_capabilities; }
    bool operator!=(const ModelTraits &o) const { return !(*this == o); }

    // The traits a catalogue row's family and variant give; no capabilities.
    static ModelTraits ofRow(int modelType, int variant);
    // The traits learned from the row's names, identification and information; no capabilities.
    static ModelTraits learned(const CEcrFirmPars &model);
    // Both, and the capabilities of the row; nothing without a model.
    static ModelTraits of(const CEcrFirmPars *model);
    // The same of a row as it is now, with the traits learned of it before.
    static ModelTraits of(const CEcrFirmPars &model, const ModelTraits &learned);
    // One capability of a row whose traits (of its family, variant and what
    // was learned) are traits: the one place each capability is decided.
    static bool capable(Capability c, const CEcrFirmPars &model, const ModelTraits &traits);

private:
    quint64 m_bits = 0;
    std::bitset<size_t(Capability::Count)> m_capabilities;
};
