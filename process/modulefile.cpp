// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/modulefile.h"

#include "process/moduleversion.h"

#include <QFile>

#include <cstring>
#include <link.h>
#include <optional>
#include <string_view>
#include <vector>

namespace tonvista::process {

namespace {

// The module's file read piece by piece; every read must lie within the file.
class ElfFile {
public:
    explicit ElfFile(const QString& path) : m_file(path) { m_open = m_file.open(QIODevice::ReadOnly); }

    [[nodiscard]] bool isOpen() const { return m_open; }
    [[nodiscard]] std::uint64_t size() const { return static_cast<std::uint64_t>(m_file.size()); }
    [[nodiscard]] bool within(std::uint64_t offset, std::uint64_t length) const
    {
        // Comparing against what is left after offset avoids the sum offset + length, which could
        // wrap around for huge values. In a file of 1000 bytes, offset 900 with length 200 fails
        // because 200 exceeds the remaining 100.
        return offset <= size() && length <= size() - offset;
    }

    template <class T>
    [[nodiscard]] std::optional<std::vector<T>> read(std::uint64_t offset, std::uint64_t count)
    {
        // The division comes first so that count * sizeof(T) cannot overflow. It also bounds the
        // allocation below by the file's size, whatever count a damaged header gives.
        if (count > size() / sizeof(T) || !within(offset, count * sizeof(T)))
            return std::nullopt;
        std::vector<T> items(count);
        const auto length = static_cast<qint64>(count * sizeof(T));
        // A short read counts as a failure, so a caller gets either all count items or none.
        if (!m_file.seek(static_cast<qint64>(offset))
            || m_file.read(reinterpret_cast<char*>(items.data()), length) != length)
            return std::nullopt;
        return items;
    }

private:
    QFile m_file;
    bool m_open = false;
};

std::optional<ElfW(Ehdr)> elfHeader(ElfFile& file)
{
    const auto header = file.read<ElfW(Ehdr)>(0, 1);
    if (!header)
        return std::nullopt;
    return header->front();
}

// The class, byte order, version and machine of this program, which a module must share.
bool sameKind(const ElfW(Ehdr)& module)
{
    // Read once, on the first call, and kept for later modules. If the program's own header cannot
    // be read, this stays empty and every module is refused.
    static const std::optional<ElfW(Ehdr)> program = [] {
        ElfFile self(QStringLiteral("/proc/self/exe"));
        return self.isOpen() ? elfHeader(self) : std::nullopt;
    }();
    if (!program || std::memcmp(module.e_ident, ELFMAG, SELFMAG) != 0)
        return false;
    for (const int field : {EI_CLASS, EI_DATA, EI_VERSION})
        if (module.e_ident[field] != program->e_ident[field])
            return false;
    // The tables are later read as arrays of these structs, so the entry sizes the file declares
    // must equal the structs' sizes.
    return module.e_type == ET_DYN && module.e_machine == program->e_machine
        && module.e_phentsize == sizeof(ElfW(Phdr)) && module.e_shentsize == sizeof(ElfW(Shdr));
}

// Every segment the loader maps lies within the file.
bool segmentsWhole(ElfFile& file, const ElfW(Ehdr)& header)
{
    const auto segments = file.read<ElfW(Phdr)>(header.e_phoff, header.e_phnum);
    if (!segments || segments->empty())
        return false;
    // Only the bytes taken from the file count: p_memsz may be larger than p_filesz, and the
    // loader fills that rest with zeros.
    for (const ElfW(Phdr)& segment : *segments)
        if (segment.p_type == PT_LOAD && !file.within(segment.p_offset, segment.p_filesz))
            return false;
    return true;
}

// The module's version text, read from the section that holds its symbol.
std::optional<std::string> versionOf(ElfFile& file, const std::vector<ElfW(Shdr)>& sections)
{
    // The way to the text goes from the dynamic symbol table to its linked string table, which
    // gives the names, then from the matching symbol to its section.
    for (const ElfW(Shdr)& table : sections) {
        if (table.sh_type != SHT_DYNSYM || table.sh_link >= sections.size())
            continue;
        const ElfW(Shdr)& names = sections[table.sh_link];
        const auto symbols = file.read<ElfW(Sym)>(table.sh_offset, table.sh_size / sizeof(ElfW(Sym)));
        const auto text = file.read<char>(names.sh_offset, names.sh_size);
        if (!symbols || !text)
            return std::nullopt;
        for (const ElfW(Sym)& symbol : *symbols) {
            if (symbol.st_name >= text->size() || symbol.st_shndx == SHN_UNDEF || symbol.st_shndx >= sections.size())
                continue;
            // strnlen stops at the table's end, so a last name without its NUL is not read past
            // the buffer.
            const std::string_view name(text->data() + symbol.st_name,
                                        strnlen(text->data() + symbol.st_name, text->size() - symbol.st_name));
            if (name != kModuleVersionSymbol)
                continue;
            const ElfW(Shdr)& home = sections[symbol.st_shndx];
            // The text must have bytes in the file, and an address below the section's start would
            // make the subtraction below wrap.
            if (home.sh_type != SHT_PROGBITS || symbol.st_value < home.sh_addr)
                return std::nullopt;
            // st_value is an address, not a file offset. With sh_addr 0x3000, sh_offset 0x2000 and
            // st_value 0x3040, the text is read from 0x2040.
            const auto bytes = file.read<char>(home.sh_offset + (symbol.st_value - home.sh_addr), symbol.st_size);
            if (!bytes)
                return std::nullopt;
            return std::string(bytes->begin(), bytes->end());
        }
    }
    return std::nullopt;
}

bool isWholeModule(const QString& path)
{
    ElfFile file(path);
    if (!file.isOpen())
        return false;
    const std::optional<ElfW(Ehdr)> header = elfHeader(file);
    if (!header || !sameKind(*header) || !segmentsWhole(file, *header))
        return false;
    const auto sections = file.read<ElfW(Shdr)>(header->e_shoff, header->e_shnum);
    if (!sections)
        return false;
    // SHT_NOBITS sections such as .bss take no space in the file, so their size may reach past its
    // end.
    for (const ElfW(Shdr)& section : *sections)
        if (section.sh_type != SHT_NOBITS && !file.within(section.sh_offset, section.sh_size))
            return false;
    // sizeof counts the closing NUL, as the symbol's size does, so both strings hold it. A missing
    // version is an empty optional, which equals no string.
    return versionOf(file, *sections) == std::string(kModuleVersion, sizeof kModuleVersion);
}

} // namespace

utils::Status checkModuleFile(const QString& path)
{
    if (!isWholeModule(path))
        return utils::Failure{utils::Reason(utils::ReasonCode::ModuleDamaged, {path.toStdString()})};
    return {};
}

} // namespace tonvista::process
