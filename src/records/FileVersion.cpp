// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileVersion.h"

#include "TextFormat.h"
#include "VersionBlock.h"

#include <QFile>
#include <QFileInfo>

#include <bit>
#include <cstring>
#include <elf.h>
#include <limits>
#include <optional>

namespace {

constexpr unsigned char NativeByteOrder =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

// Reads one value at offset, only if the whole of it lies inside the file.
template <typename T> bool ReadAt(QFile& file, quint64 offset, T& value) {
    const quint64 size = static_cast<quint64>(file.size());
    return offset <= size && sizeof(T) <= size - offset && file.seek(static_cast<qint64>(offset)) &&
           file.read(reinterpret_cast<char*>(&value), sizeof(T)) == sizeof(T);
}

bool ReadSectionHeader(QFile& file, const Elf64_Ehdr& header, unsigned index, Elf64_Shdr& section) {
    // The table offset is checked against the file first, so the sum cannot overflow.
    return index < header.e_shnum && header.e_shoff <= static_cast<quint64>(file.size()) &&
           ReadAt(file, header.e_shoff + index * quint64{sizeof(Elf64_Shdr)}, section);
}

bool NamedVersionSection(QFile& file, const Elf64_Shdr& names, const Elf64_Shdr& section) {
    char name[sizeof(QUORVEX_VERSION_SECTION)];
    return section.sh_name < names.sh_size &&
           names.sh_offset <= static_cast<quint64>(file.size()) &&
           ReadAt(file, names.sh_offset + section.sh_name, name) &&
           std::memcmp(name, QUORVEX_VERSION_SECTION, sizeof(name)) == 0;
}

// The block of a 64-bit ELF file of this machine's byte order, looked up by its section's
// name; every offset the file gives is checked before it is read.
std::optional<RVersionBlock> ReadVersionBlock(QFile& file) {
    Elf64_Ehdr header;
    if (!ReadAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != NativeByteOrder ||
        header.e_shentsize != sizeof(Elf64_Shdr))
        return {};
    Elf64_Shdr names;
    if (!ReadSectionHeader(file, header, header.e_shstrndx, names))
        return {};
    Elf64_Shdr section;
    RVersionBlock block;
    for (unsigned index = 0; ReadSectionHeader(file, header, index, section); ++index) {
        if (section.sh_type == SHT_PROGBITS && section.sh_size == sizeof(RVersionBlock) &&
            NamedVersionSection(file, names, section))
            return ReadAt(file, section.sh_offset, block) ? std::optional(block) : std::nullopt;
    }
    return {};
}

} // namespace

int FileVersionNumber(const QString& fileName) {
    if (!QFileInfo(fileName).isFile())
        return UnknownVersion;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return UnknownVersion;
    const std::optional<RVersionBlock> block = ReadVersionBlock(file);
    if (!block)
        return UnknownVersion;
    const qint64 number =
        block->Major * qint64{1000000} + block->Minor * 10000 + block->Release * 100 + block->Build;
    // A major part beyond 2146 does not fit the number.
    return number <= std::numeric_limits<int>::max() ? static_cast<int>(number) : UnknownVersion;
}

QString VersionText(int number) {
    return Fmt("Version %d.%d.%d.%d", number / 1000000, number / 10000 % 100, number / 100 % 100,
               number % 100);
}
