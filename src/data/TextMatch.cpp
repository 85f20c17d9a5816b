#include "data/TextMatch.h"

#include <array>
#include <memory>

namespace textmatch {

namespace {

// The folded form of every UTF-16 code unit, 0 for a mark that disappears.
// Computed once: folding then costs a table look-up per character.
const std::array<char16_t, 0x10000>& foldTable()
{
    static const std::unique_ptr<std::array<char16_t, 0x10000>> table = [] {
        auto t = std::make_unique<std::array<char16_t, 0x10000>>();
        for (int code = 0; code < 0x10000; ++code) {
            QChar c{static_cast<char16_t>(code)};
            if (c.isSurrogate()) {
                (*t)[size_t(code)] = char16_t(code);
                continue;
            }
            if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing) {
                (*t)[size_t(code)] = 0;
                continue;
            }
            // A canonical decomposition starts with the base letter (é = e + ´).
            while (c.decompositionTag() == QChar::Canonical) {
                const QString parts = c.decomposition();
                if (parts.isEmpty() || parts.at(0) == c)
                    break;
                c = parts.at(0);
            }
            (*t)[size_t(code)] = QChar(c.toCaseFolded()).unicode();
        }
        return t;
    }();
    return *table;
}

} // namespace

void appendFolded(QString& to, QStringView text)
{
    const auto& table = foldTable();
    const qsizetype start = to.size();
    to.resize(start + text.size());
    QChar* out = to.data() + start;
    for (const QChar c : text) {
        const char16_t f = table[c.unicode()];
        if (f)
            *out++ = QChar(f);
    }
    to.resize(out - to.constData());
}

QString fold(QStringView text)
{
    QString folded;
    appendFolded(folded, text);
    return folded;
}

bool contains(QStringView text, QStringView foldedNeedle)
{
    return fold(text).contains(foldedNeedle);
}

} // namespace textmatch
