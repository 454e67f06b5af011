#pragma once
// A device of one country writing its history into its fiscal memory: one
// class a country's record layouts, each with the lengths its records
// take. The layouts and lengths are those the countries' devices write.

#include "emulator/fiscalmemory/fmhistory.h"
#include "emulator/fiscalmemory/fmrecordwriter.h"
#include "emulator/fiscalmemory/fmsampleimage.h"

#include <QList>

#include <memory>

// The length a country's devices give a record of a type, with four-byte dates.
struct FmSlot
{
    int type;
    int length;
};

class FmCountryMemory
{
public:
    explicit FmCountryMemory(const EmulatedFmDevice &device) : m_device(device) {}
    virtual ~FmCountryMemory() = default;

    // The tax groups and rates the memory's records keep.
    virtual EmulatedFmShape shape() const = 0;
    virtual void write(const EmulatedFmEntry &entry) = 0;
    // The bytes written so far, those of a memory area of their own included.
    virtual qint64 size() const { return m_memory.size(); }
    // The whole memory, once the last entry is written.
    virtual QByteArray finish() { return m_memory.bytes(); }

protected:
    FmFields fields() const;
    // A record in the length the country gives its type, or longer when
    // its fields need more.
    qint64 record(int type, const FmFields &fields);
    virtual const QList<FmSlot> &recordLengths() const = 0;
    // Bytes from one record's start to the next; 0: the records follow one another.
    virtual int cell() const { return 0; }
    bool hasType(int type) const;

    // Records most countries write alike: the date and counter of a rate
    // change with the rates of `groups` groups; the date and count of a CMOS
    // error; the date, counter, CID and password of a card change; the
    // date and number a daily report begins with.
    FmFields rateFields(const EmulatedFmEntry &entry, int groups) const;
    FmFields cmosFields(const EmulatedFmEntry &entry) const;
    FmFields cardFields(const EmulatedFmEntry &entry) const;
    FmFields dayHead(const EmulatedFmDay &day) const;

    // What the device counts while it works.
    void count(const EmulatedFmEntry &entry);

    const EmulatedFmDevice m_device;
    FmMemoryWriter m_memory;
    int m_lastZ = 0;
    int m_cmosErrors = 0;
    int m_rateChanges = 0; // after the first rates
    int m_headerChanges = 0;
    int m_cards = 1; // the card in the device
    qint64 m_receipts = 0;
    qint64 m_refundReceipts = 0;
};

std::unique_ptr<FmCountryMemory> fmCountryMemory(const EmulatedFmDevice &device);

// Fixed bytes that stand for an identifier: a card's CID, a digest.
QByteArray fmSampleBytes(int seed, int count);
