/*
 * Feeds rows to Qt views and keeps a bulk-read row's cell texts in one block. A query walk decodes
 * each row's UTF-8 into a HucreBlogu, and Doldur then puts the finished list in place under a
 * model reset. `satirlar_` stays in record order; `sira_`, when not empty, maps each screen row to
 * its record, so sorting rearranges only that map. The sort keys are cached between sorts, so
 * whatever changes the rows or their texts must call AnahtarlariBirak.
 */
#include "ListeModeli.h"
#include "SorguSatirlari.h"

#include "Veritabani.h"

#include <QBrush>
#include <QVarLengthArray>

#include <numeric>

// ---- a row's texts ------------------------------------------------------------

namespace {

// Cells are short: this beats a general decoder's set-up per cell.
QChar *utf8Coz(QByteArrayView metin, QChar *hedef) {
    // `hedef` needs room for one QChar per input byte. No path writes more units than it consumes
    // bytes: four bytes give at most two units, and a bad byte gives one. The returned pointer is
    // the end of the written text; no terminator is added.
    const auto *p = reinterpret_cast<const uchar *>(metin.data());
    const uchar *const son = p + metin.size();
    char16_t *o = reinterpret_cast<char16_t *>(hedef);
    while (p < son) {
        // Eight ASCII bytes at a time, then the rest of the ASCII run byte
        // by byte, then one longer sequence.
        while (son - p >= 8) {
            quint64 sekiz;
            // memcpy allows the read at any alignment. The mask tests the top bit of all eight
            // bytes at once, and one set bit leaves the group to the byte loop.
            std::memcpy(&sekiz, p, 8);
            if (sekiz & 0x8080808080808080ull) break;
            for (int k = 0; k < 8; ++k) o[k] = p[k];
            o += 8;
            p += 8;
        }
        while (p < son && *p < 0x80) *o++ = *p++;
        if (p == son) break;
        // For example 0xC5 0x9F gives (0x05 << 6) | 0x1F = 0x15F, "ş". Lead bytes 0xC0 and 0xC1
        // miss the short way because they could only begin overlong forms.
        const uchar b = *p;
        // Two-byte sequences (every Turkish letter) the short way.
        if (b >= 0xC2 && b < 0xE0 && son - p >= 2 && (p[1] & 0xC0) == 0x80) {
            *o++ = char16_t(((b & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
            continue;
        }
        // `n` counts the continuation bytes that must follow; 0 marks a byte that cannot begin a
        // sequence.
        const int n = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 && b < 0xF0 ? 2 : b >= 0xC0 && b < 0xE0 ? 1 : 0;
        char32_t kod = n == 3 ? (b & 0x07) : n == 2 ? (b & 0x0F) : (b & 0x1F);
        // The whole sequence must lie inside the input, or the loop below would read past its end.
        bool gecerli = n > 0 && son - p > n;
        for (int k = 1; gecerli && k <= n; ++k) {
            gecerli = (p[k] & 0xC0) == 0x80;
            kod = (kod << 6) | (p[k] & 0x3F);
        }
        // No overlong form, no surrogate, nothing above U+10FFFF.
        gecerli = gecerli && kod >= (n == 1 ? 0x80u : n == 2 ? 0x800u : 0x10000u) && kod <= 0x10FFFF &&
                  !(kod >= 0xD800 && kod <= 0xDFFF);
        if (!gecerli) {
            *o++ = 0xFFFD;
            // Only one byte is skipped, so a good character after a broken one survives: E2 82 41
            // gives two U+FFFD and then "A".
            ++p;
            continue;
        }
        p += n + 1;
        if (kod >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into the surrogates 0xD83D and 0xDE00.
            kod -= 0x10000;
            *o++ = char16_t(0xD800 + (kod >> 10));
            *o++ = char16_t(0xDC00 + (kod & 0x3FF));
        } else {
            *o++ = char16_t(kod);
        }
    }
    return reinterpret_cast<QChar *>(o);
}

} // namespace

QChar *HucreBlogu::Utf8Coz(QByteArrayView metin, QChar *hedef) { return utf8Coz(metin, hedef); }

HucreBlogu HucreBlogu::Utf8denYap(const QByteArrayView *hucreler, qsizetype adet) {
    HucreBlogu m;
    // The count is stored in a single 16-bit unit, so cells past 65535 are dropped.
    adet = std::min<qsizetype>(adet, 0xFFFF);
    if (adet <= 0) return m;
    qsizetype yer = 0;
    // The byte total is an upper bound for the decoded length, so one allocation is enough and the
    // decoder never outgrows it.
    for (qsizetype i = 0; i < adet; ++i) yer += hucreler[i].size();
    m.blok_.resize(veriBasi(adet) + yer);
    QChar *p = m.blok_.data();
    p[0] = QChar(char16_t(adet));
    QChar *const veri = p + veriBasi(adet);
    QChar *son = veri;
    for (qsizetype i = 0; i < adet; ++i) {
        // Offsets count from `veri`, and one extra entry marks the end of the last cell. The cells
        // "ab", "" and "ş" get 0, 2, 2 and 3; four units were reserved for them, so the truncation
        // drops one.
        basYaz(p, i, quint32(son - veri));
        son = utf8Coz(hucreler[i], son);
    }
    basYaz(p, adet, quint32(son - veri));
    m.blok_.truncate(son - p);
    return m;
}

QStringList HucreBlogu::liste() const {
    QStringList l;
    l.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) l.append(value(i));
    return l;
}

ListeModeli::ListeModeli(QObject *ebeveyn) : QAbstractTableModel(ebeveyn) {}

// ---- columns ----------------------------------------------------------------

void ListeModeli::BasliklariKoy(const QStringList &basliklar) {
    beginResetModel();
    basliklar_ = basliklar;
    // Columns that remain keep the alignment already set for their number; added ones start at the
    // left.
    hizalar_.resize(basliklar.size(), Qt::AlignLeft);
    AnahtarlariBirak();
    endResetModel();
}

void ListeModeli::SutunHizasi(int sutun, Qt::Alignment hiza) {
    if (sutun < 0 || sutun >= SutunSayisi()) return;
    // Only the horizontal part is kept, because data and headerData add the vertical centring
    // themselves.
    hizalar_[sutun] = hiza & Qt::AlignHorizontal_Mask;
    emit headerDataChanged(Qt::Horizontal, sutun, sutun);
    if (!satirlar_.isEmpty()) emit dataChanged(index(0, sutun), index(SatirSayisi() - 1, sutun));
}

Qt::Alignment ListeModeli::Hiza(int sutun) const { return hizalar_.value(sutun, Qt::AlignLeft); }

void ListeModeli::IsaretKutulari(bool var) {
    if (var == isaretKutulari_) return;
    beginResetModel();
    isaretKutulari_ = var;
    endResetModel();
}

void ListeModeli::SimgeListesi(const QList<QIcon> &simgeler) {
    simgeler_ = simgeler;
    if (!satirlar_.isEmpty()) emit dataChanged(index(0, 0), index(SatirSayisi() - 1, 0), {Qt::DecorationRole});
}

// ---- reading ----------------------------------------------------------------

QString ListeModeli::Metin(int satir, int sutun) const {
    return SatirVar(satir) ? Satir(satir).Metin(sutun) : QString();
}

QColor ListeModeli::Renk(int satir, int sutun) const {
    if (!SatirVar(satir)) return {};
    const ListeSatiri &s = Satir(satir);
    // A row's colour list may be shorter than the row; a missing entry reads as an invalid colour
    // and falls back to the row's own.
    const QColor kendi = s.hucreRenkleri.value(sutun);
    return kendi.isValid() ? kendi : s.renk;
}

QIcon ListeModeli::Simge(int satir) const {
    // Icon numbers start at 1: 0 looks up index -1, which gives a null icon.
    return SatirVar(satir) ? simgeler_.value(Satir(satir).simge - 1) : QIcon();
}

int ListeModeli::Bul(const QString &metin, int sutun) const {
    for (int i = 0; i < SatirSayisi(); ++i)
        if (Satir(i).Hucre(sutun) == metin) return i;
    return -1;
}

QStringList ListeModeli::SutunMetinleri(int sutun) const {
    QStringList s;
    s.reserve(satirlar_.size());
    for (int i = 0; i < SatirSayisi(); ++i) s.append(Satir(i).Metin(sutun));
    return s;
}

// ---- filling and changing ---------------------------------------------------

void ListeModeli::Doldur(QList<ListeSatiri> satirlar) {
    beginResetModel();
    satirlar_ = std::move(satirlar);
    // New rows appear in the order they were read, whatever sort was in force before.
    sira_.clear();
    AnahtarlariBirak();
    endResetModel();
}

void SorguSatirlariniOku(Baglanti &baglanti, const QString &sql, const QVariantList &parametreler,
                         const std::function<void(const ::Satir &, ListeSatiri &)> &donustur,
                         QList<ListeSatiri> &satirlar) {
    if (donustur) {
        baglanti.Gez(sql, parametreler, [&](const ::Satir &kayit) {
            ListeSatiri s;
            donustur(kayit, s);
            satirlar.append(std::move(s));
        });
        return;
    }
    // The texts go from the engine's buffer straight into the rows.
    baglanti.GezYerinde(sql, parametreler, [&](const YerindeSatir &kayit) {
        // Without `donustur` the first column becomes the row's tag and the others its cells: a
        // query for code, name and phone shows the name in column 0 and the phone in column 1.
        const int n = kayit.sutunSayisi();
        QVarLengthArray<QByteArrayView, 32> hucre(std::max(0, n - 1));
        for (int i = 1; i < n; ++i) hucre[i - 1] = kayit.utf8(i);
        ListeSatiri s(HucreBlogu::Utf8denYap(hucre.data(), hucre.size()));
        if (n > 0) s.etiket = kayit.metin(0);
        satirlar.append(std::move(s));
    });
}

void ListeModeli::SorgudanDoldur(Baglanti &baglanti, const QString &sql, const QVariantList &parametreler,
                                 const std::function<void(const ::Satir &, ListeSatiri &)> &donustur) {
    // Rows gather outside the model, so views see one reset once the walk has ended.
    QList<ListeSatiri> okunan;
    try {
        SorguSatirlariniOku(baglanti, sql, parametreler, donustur, okunan);
    } catch (...) {
        // A list that could not be read whole shows nothing rather than part of it.
        Temizle();
        throw;
    }
    Doldur(std::move(okunan));
}

void ListeModeli::Temizle() { Doldur({}); }

int ListeModeli::Ekle(ListeSatiri satir) {
    const int n = SatirSayisi();
    beginInsertRows({}, n, n);
    satirlar_.append(std::move(satir));
    // The new row stands last on screen even in a sorted list, until the next Sirala. An empty
    // `sira_` already means record order and needs no entry.
    if (!sira_.empty()) sira_.push_back(n);
    AnahtarlariBirak();
    endInsertRows();
    return n;
}

void ListeModeli::Sil(int satir) {
    if (satir < 0 || satir >= SatirSayisi()) return;
    beginRemoveRows({}, satir, satir);
    // The record number must be taken before `sira_` changes. With `sira_` {2, 0, 1}, removing
    // screen row 1 deletes record 0; {2, 1} is left, and lowering the numbers above 0 gives {1,
    // 0}.
    const qsizetype kayit = yer(satir);
    satirlar_.removeAt(kayit);
    if (!sira_.empty()) {
        sira_.erase(sira_.begin() + satir);
        for (int &k : sira_)
            if (k > kayit) --k;
    }
    AnahtarlariBirak();
    endRemoveRows();
}

void ListeModeli::SatirDegisti(int satir) {
    emit dataChanged(index(satir, 0), index(satir, std::max(0, SutunSayisi() - 1)));
}

void ListeModeli::MetinYaz(int satir, int sutun, const QString &metin) {
    if (!SatirVar(satir) || sutun < 0) return;
    ListeSatiri &s = degisecek(satir);
    if (s.metinler.isEmpty()) {
        // A row read in bulk changes into one of separate texts.
        s.metinler = s.blok.liste();
        s.blok = {};
    }
    while (s.metinler.size() <= sutun) s.metinler.append(QString());
    s.metinler[sutun] = metin;
    // The row keeps its place on screen; the new text counts only when Sirala next runs.
    AnahtarlariBirak();
    // A text beyond the last header is stored, but there is no visible cell to announce.
    if (sutun < SutunSayisi()) emit dataChanged(index(satir, sutun), index(satir, sutun));
}

void ListeModeli::EtiketYaz(int satir, const QVariant &etiket) {
    if (SatirVar(satir)) degisecek(satir).etiket = etiket;
}

void ListeModeli::RenkVer(int satir, const QColor &renk) {
    if (!SatirVar(satir)) return;
    degisecek(satir).renk = renk;
    SatirDegisti(satir);
}

void ListeModeli::HucreRengiVer(int satir, int sutun, const QColor &renk) {
    if (!SatirVar(satir) || sutun < 0) return;
    QList<QColor> &r = degisecek(satir).hucreRenkleri;
    // Entries added by growing are invalid colours, so those cells still show the row's colour.
    if (r.size() <= sutun) r.resize(sutun + 1);
    r[sutun] = renk;
    SatirDegisti(satir);
}

void ListeModeli::SimgeVer(int satir, int simge) {
    if (!SatirVar(satir)) return;
    degisecek(satir).simge = simge;
    emit dataChanged(index(satir, 0), index(satir, 0), {Qt::DecorationRole});
}

// ---- ticks ------------------------------------------------------------------

void ListeModeli::Isaretle(int satir, bool isaretli) {
    // Leaving early when nothing changes means isaretDegisti reports real changes only, also when
    // HepsiniIsaretle passes over every row.
    if (!SatirVar(satir) || Satir(satir).isaretli == isaretli) return;
    degisecek(satir).isaretli = isaretli;
    emit dataChanged(index(satir, 0), index(satir, 0), {Qt::CheckStateRole});
    emit isaretDegisti(satir, isaretli);
}

void ListeModeli::HepsiniIsaretle(bool isaretli) {
    for (int i = 0; i < SatirSayisi(); ++i) Isaretle(i, isaretli);
}

QList<int> ListeModeli::IsaretliSatirlar() const {
    QList<int> s;
    for (int i = 0; i < SatirSayisi(); ++i)
        if (Satir(i).isaretli) s.append(i);
    return s;
}

// ---- sorting ----------------------------------------------------------------

void ListeModeli::Sirala(int sutun, int tur, Qt::SortOrder yon) {
    if (sutun < 0 || sutun >= SutunSayisi()) return;
    // Unknown kinds become text order before the cache test, so they share its keys.
    if (tur != SayiSirasi && tur != TarihSirasi) tur = MetinSirasi;
    if (!anahtarlar_ || anahtarSutunu_ != sutun || anahtarTuru_ != tur) {
        // Keys are built in record order, not screen order, so they stay valid after a sort and
        // reversing the direction reuses them.
        anahtarlar_ = std::make_unique<SiraAnahtarlari>(tur, satirlar_.size(), [&](qsizetype i) -> QStringView {
            return satirlar_.at(i).Hucre(sutun);
        });
        anahtarSutunu_ = sutun;
        anahtarTuru_ = tur;
    }
    // Rows with equal keys keep the order they have on screen.
    std::vector<int> eski = sira_;
    if (eski.empty()) {
        eski.resize(size_t(satirlar_.size()));
        std::iota(eski.begin(), eski.end(), 0);
    }
    std::vector<int> sira = SiralamaYap(*anahtarlar_, yon == Qt::DescendingOrder, eski);

    // This must come before the persistent indexes are read: selections and views may create
    // theirs in answer to the signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Where each kept row now stands on screen.
    std::vector<int> ekrandaki(sira.size());
    // Inverts the map from screen row to record: `sira` {2, 0, 1} gives `ekrandaki` {1, 2, 0}. An
    // old index goes through `eski` to its record and from there to the new screen row.
    for (size_t i = 0; i < sira.size(); ++i) ekrandaki[size_t(sira[i])] = int(i);
    // The current row and the selection follow their rows.
    const QModelIndexList eskiler = persistentIndexList();
    QModelIndexList yeniler;
    yeniler.reserve(eskiler.size());
    for (const QModelIndex &e : eskiler)
        yeniler.append(index(ekrandaki[size_t(eski[size_t(e.row())])], e.column()));
    sira_ = std::move(sira);
    changePersistentIndexList(eskiler, yeniler);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// ---- the model --------------------------------------------------------------

int ListeModeli::rowCount(const QModelIndex &ust) const { return ust.isValid() ? 0 : SatirSayisi(); }

int ListeModeli::columnCount(const QModelIndex &ust) const { return ust.isValid() ? 0 : SutunSayisi(); }

QVariant ListeModeli::data(const QModelIndex &indeks, int rol) const {
    if (!indeks.isValid() || !SatirVar(indeks.row())) return {};
    const int r = indeks.row(), c = indeks.column();
    switch (rol) {
    case Qt::DisplayRole:
        return Metin(r, c);
    case Qt::ForegroundRole: {
        const QColor renk = Renk(r, c);
        // Without a valid colour the empty value comes back, and the view uses its own text
        // colour.
        if (renk.isValid()) return QBrush(renk);
        break;
    }
    case Qt::DecorationRole:
        if (c == 0) {
            const QIcon s = Simge(r);
            if (!s.isNull()) return s;
        }
        break;
    case Qt::TextAlignmentRole:
        return int(Hiza(c) | Qt::AlignVCenter);
    case Qt::CheckStateRole:
        if (c == 0 && isaretKutulari_) return Isaretli(r) ? Qt::Checked : Qt::Unchecked;
        break;
    case Qt::UserRole:
        if (c == 0) return Etiket(r);
        break;
    default:
        break;
    }
    return {};
}

bool ListeModeli::setData(const QModelIndex &indeks, const QVariant &deger, int rol) {
    if (!indeks.isValid() || indeks.column() != 0 || rol != Qt::CheckStateRole || !isaretKutulari_) return false;
    // Anything but Qt::Checked clears the tick. Isaretle sends the signals, so none is emitted
    // here.
    Isaretle(indeks.row(), deger.toInt() == Qt::Checked);
    return true;
}

QVariant ListeModeli::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (yon != Qt::Horizontal || bolum < 0 || bolum >= SutunSayisi()) return {};
    if (rol == Qt::DisplayRole) return basliklar_.at(bolum);
    if (rol == Qt::TextAlignmentRole) return int(Hiza(bolum) | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags ListeModeli::flags(const QModelIndex &indeks) const {
    if (!indeks.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // Matches data and setData, which handle ticks in the first column only.
    if (isaretKutulari_ && indeks.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}
