#pragma once
// How the four checksum characters of a frame are computed. A model's
// catalogue row gives its kind; a kind not known yet (the shell's before a
// model has given one) is an empty std::optional<ChecksumKind>, never a number.

enum class ChecksumKind : int {
    ByteSum = 0,
    Crc16 = 1, // CRC-16/XMODEM
    InvertedByteSum = 2,
};
