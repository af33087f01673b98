#include "Fr_raport_module.h"

#include "SafeFile.h"
#include "Servis.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Veritabani.h"

#include <Report.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QVarLengthArray>
#include <optional>

namespace Fr_raport_module {

namespace {

const QString kRaporDosyasi = QStringLiteral("FRData.db");
const QString kHazirSablon = QStringLiteral("temp_report.fr3");

// Rows of one report table that share their column list, in the order added.
// The texts are kept as the insert binds them: in UTF-8, one after another,
// with where each one ends. Holding them as strings instead costs a copy of
// each string and its release, touching memory all over, for every value.
struct SatirGrubu {
    QString tablo;
    QStringList alanlar;
    qsizetype satirSayisi = 0;
    QByteArray metin;
    std::vector<qsizetype> sonlar;
};

struct Durum {
    std::optional<Baglanti> baglanti;    // open from TabloOlustur to RaporGoster
    std::optional<QStringList> tablolar; // report tables of this print
    // The row being built: its column names (those of the last row, as long
    // as the names come again in the same order) and its texts.
    QStringList alanlar;
    qsizetype alanSirasi = 0;
    QByteArray satirMetni; // its first satirBoyu bytes; the rest is room to grow
    qsizetype satirBoyu = 0;
    std::vector<qsizetype> satirSonlari;
    // Rows added but not yet written: they go in together, in one transaction
    // through one prepared insert, before the template is loaded.
    std::vector<SatirGrubu> bekleyenler;
    std::unique_ptr<rapor::Report> rapor;
    bool vazgecildi = false; // a failure ended this print; the rest of its calls do nothing
};

Durum &durum() {
    static Durum d;
    return d;
}

void Sifirla() {
    Durum &d = durum();
    d.baglanti.reset();
    d.tablolar.reset();
    d.alanlar.clear();
    d.alanSirasi = 0;
    d.satirMetni.clear();
    d.satirBoyu = 0;
    d.satirSonlari.clear();
    d.bekleyenler.clear();
    d.rapor.reset();
}

// Runs one step of a print. A failure is shown with its text and drops the
// whole print, so that a half-made report is never previewed.
template <class Islev> void Adim(Islev islev) {
    if (durum().vazgecildi)
        return;
    try {
        islev();
    } catch (const VeriHatasi &h) {
        Sifirla();
        durum().vazgecildi = true;
        Servis::VeriHatasiGoster(h);
    } catch (const rapor::Error &e) {
        Sifirla();
        durum().vazgecildi = true;
        Servis::Mesaj(e.text(), QString(), Servis::Simge::Dur);
    }
}

QString Ad(const QString &ad) {
    QString a = ad;
    a.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + a + QLatin1Char('"');
}

Baglanti &MotorBaglantisi() {
    Durum &d = durum();
    if (!d.baglanti)
        throw rapor::Error(QStringLiteral("RAPOR TABLOSU OLUŞTURULMADAN KAYIT EKLENEMEZ."));
    return *d.baglanti;
}

rapor::Report &Rapor() {
    if (!durum().rapor)
        throw rapor::Error(QStringLiteral("RAPOR ŞABLONU YÜKLENMEDİ."));
    return *durum().rapor;
}

template <class T> T *Nesne(const QString &ad) {
    rapor::Object *o = Rapor().findObject(ad);
    T *t = dynamic_cast<T *>(o);
    if (!t)
        throw rapor::Error(o ? QStringLiteral("RAPOR ŞABLONUNDAKİ \"%1\" NESNESİ BU İŞE UYGUN DEĞİL.").arg(ad)
                             : QStringLiteral("RAPOR ŞABLONUNDA \"%1\" NESNESİ BULUNAMADI.").arg(ad));
    return t;
}

QString EklemeKomutu(const SatirGrubu &g) {
    if (g.alanlar.isEmpty())
        return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Ad(g.tablo.toUpper()));
    QStringList adlar, yerler;
    for (const QString &alan : g.alanlar) {
        adlar << Ad(alan);
        yerler << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(Ad(g.tablo.toUpper()), adlar.join(QLatin1Char(',')), yerler.join(QLatin1Char(',')));
}

// Writes the rows added so far: all of them, or none when one fails.
void SatirlariYaz() {
    Durum &d = durum();
    if (d.bekleyenler.empty())
        return;
    Baglanti &b = MotorBaglantisi();
    b.Islem([&] {
        for (const SatirGrubu &g : d.bekleyenler) {
            HazirDeyim ekle(b, EklemeKomutu(g));
            const qsizetype n = g.alanlar.size();
            QVarLengthArray<QByteArrayView, 16> metinler(n);
            qsizetype bas = 0;
            size_t k = 0;
            for (qsizetype satir = 0; satir < g.satirSayisi; ++satir) {
                for (qsizetype c = 0; c < n; ++c, ++k) {
                    metinler[c] = QByteArrayView(g.metin.constData() + bas, g.sonlar[k] - bas);
                    bas = g.sonlar[k];
                }
                ekle.Calistir(std::span<const QByteArrayView>(metinler.data(), size_t(n)));
            }
        }
    });
    d.bekleyenler.clear();
}

bool TabloVarmiIc(const QString &tablo) {
    if (durum().baglanti)
        return durum().baglanti->TabloVarMi(tablo);
    Baglanti b(kRaporDosyasi);
    return b.TabloVarMi(tablo);
}

void TabloSilIc(const QString &tablo) {
    if (!TabloVarmiIc(tablo))
        return;
    Baglanti b(kRaporDosyasi);
    b.Calistir(QStringLiteral("DROP TABLE ") + Ad(tablo));
}

} // namespace

bool TabloVarmi(const QString &tablo) {
    bool var = false;
    Adim([&] { var = TabloVarmiIc(tablo); });
    return var;
}

void TabloSil(const QString &tablo) {
    Adim([&] { TabloSilIc(tablo); });
}

void TabloOlustur(const QString &tablo, const QString &sutunlar) {
    // Every print starts here, also after a print that a failure ended.
    durum().vazgecildi = false;
    Adim([&] {
        Durum &d = durum();
        d.bekleyenler.clear();
        d.tablolar.emplace();
        d.baglanti.emplace(kRaporDosyasi);
        // The table is scratch, made again for every print: losing it in a
        // power cut costs nothing, waiting for the disk on every row does.
        d.baglanti->Calistir(QStringLiteral("PRAGMA synchronous = OFF"));
        // Nor is there anything to wipe: the file is not encrypted and the
        // table holds in the clear what the last print showed. Zeroing the
        // dropped table's pages would cost as much as writing the new rows.
        d.baglanti->Calistir(QStringLiteral("PRAGMA secure_delete = OFF"));
        QString liste = sutunlar.toUpper() + QStringLiteral("#/");
        liste.replace(QStringLiteral("#/#/"), QStringLiteral("#/"));
        d.tablolar->append(tablo);
        QStringList sutunTanimlari;
        for (const QString &ad : liste.split(QStringLiteral("#/"), Qt::SkipEmptyParts))
            sutunTanimlari << Ad(ad) + QStringLiteral(" TEXT");
        TabloSilIc(tablo);
        d.baglanti->Calistir(QStringLiteral("CREATE TABLE %1 (%2)")
                                 .arg(Ad(tablo.toUpper()), sutunTanimlari.join(QLatin1Char(','))));
    });
}

void AlanEkle(const QString &alan, const QString &deger, bool ilkAlan) {
    Adim([&] {
        Durum &d = durum();
        if (ilkAlan) {
            d.alanSirasi = 0;
            d.satirBoyu = 0;
            d.satirSonlari.clear();
        }
        // A list's rows name the same columns in the same order: the names
        // are kept, and only a different one starts a list of its own.
        if (d.alanSirasi >= d.alanlar.size() || d.alanlar.at(d.alanSirasi) != alan) {
            d.alanlar.resize(d.alanSirasi);
            d.alanlar << alan;
        }
        ++d.alanSirasi;
        const qsizetype gerek = d.satirBoyu + deger.size() * 3;
        if (gerek > d.satirMetni.size())
            d.satirMetni.resize(std::max(gerek, 2 * d.satirMetni.size()));
        char *yer = d.satirMetni.data();
        d.satirBoyu = QStringEncoder(QStringEncoder::Utf8).appendToBuffer(yer + d.satirBoyu, deger) - yer;
        d.satirSonlari.push_back(d.satirBoyu);
    });
}

void KayitEkle(const QString &tablo) {
    Adim([&] {
        Durum &d = durum();
        MotorBaglantisi();
        if (d.alanlar.size() > d.alanSirasi)
            d.alanlar.resize(d.alanSirasi);
        if (d.bekleyenler.empty() || d.bekleyenler.back().tablo != tablo ||
            d.bekleyenler.back().alanlar != d.alanlar)
            d.bekleyenler.push_back({tablo, d.alanlar, 0, {}, {}});
        SatirGrubu &g = d.bekleyenler.back();
        const qsizetype taban = g.metin.size();
        g.metin.append(d.satirMetni.constData(), d.satirBoyu);
        for (const qsizetype son : d.satirSonlari)
            g.sonlar.push_back(taban + son);
        ++g.satirSayisi;
    });
}

void RaporYukle(const QString &sablon, const QString &sayfa) {
    Q_UNUSED(sayfa); // the callers pass "Page1"; the template's pages are all printed
    Adim([&] {
        Durum &d = durum();
        SatirlariYaz();
        d.rapor.reset();
        const QString yol = QDir::isAbsolutePath(sablon) ? sablon : Ayarlar::ProgramDosyasi(sablon);
        d.rapor = rapor::Report::load(yol);
        // A print without report tables keeps the template's data objects as designed.
        if (!d.tablolar)
            return;
        rapor::Report &r = *d.rapor;
        Nesne<rapor::DataPage>(QStringLiteral("Data"));
        rapor::Database *db = r.findObject(QStringLiteral("Baglanti"))
                                  ? Nesne<rapor::Database>(QStringLiteral("Baglanti"))
                                  : r.createDatabase(QStringLiteral("Data"), QStringLiteral("Baglanti"));
        // Re-pointed on every print, so a template follows the program folder.
        db->loginPrompt = false;
        db->databaseName = Baglanti::Yol(kRaporDosyasi);
        db->connected = true;
        for (const QString &tablo : *d.tablolar) {
            if (r.findObject(tablo))
                continue;
            rapor::Query *q = r.createQuery(QStringLiteral("Data"), tablo);
            q->sql = QStringLiteral("Select * from ") + tablo.toUpper();
            q->database = QStringLiteral("Baglanti");
        }
    });
}

void BantBagla(const QString &bant, const QString &tablo) {
    Adim([&] {
        rapor::Query *sorgu = Nesne<rapor::Query>(tablo.toUpper());
        rapor::Band *b = Nesne<rapor::Band>(bant);
        if (b->bandType != rapor::BandType::MasterData)
            throw rapor::Error(QStringLiteral("RAPOR ŞABLONUNDAKİ \"%1\" BİR VERİ BANDI DEĞİL.").arg(bant));
        b->dataSet = sorgu->name;
    });
}

void AlanBagla(const QString &memo, const QString &tablo, const QString &alan) {
    Adim([&] {
        rapor::Memo *m = Nesne<rapor::Memo>(memo);
        m->text = QStringLiteral("[%1.\"%2\"]").arg(tablo.toUpper(), alan.toUpper());
        m->allowExpressions = true;
    });
}

void MemoYaz(const QString &memo, const QString &metin) {
    Adim([&] {
        rapor::Memo *m = Nesne<rapor::Memo>(memo);
        m->text = metin;
        m->allowExpressions = false;
    });
}

void BarkodBagla(const QString &tablo, const QString &barkod, const QString &alan) {
    Adim([&] {
        rapor::Barcode *b = Nesne<rapor::Barcode>(barkod);
        b->barType = rapor::Barcode::Code128;
        b->expression = QStringLiteral("<%1.\"%2\">").arg(tablo, alan);
    });
}

void ResimYaz(const QString &resim, const QImage &kaynak) {
    Adim([&] { Nesne<rapor::Picture>(resim)->image = kaynak; });
}

QString HazirSablonYolu() {
    QString kok = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (kok.isEmpty())
        kok = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return QDir(kok).filePath(QStringLiteral("velmira/") + kHazirSablon);
}

void RaporGoster() {
    if (durum().vazgecildi) {
        durum().vazgecildi = false;
        return;
    }
    Adim([&] {
        Durum &d = durum();
        SatirlariYaz();
        d.baglanti.reset();
        d.tablolar.reset();
        // A prepared template in the program folder is a stale one (the
        // preview reads the private copy); a regular file only, never a link.
        SafeFile::removeFile(Ayarlar::ProgramKlasoru(), kHazirSablon, nullptr, true);
        const QString yol = HazirSablonYolu();
        const QString klasor = QFileInfo(yol).absolutePath();
        if (!QDir().mkpath(klasor) ||
            !QFile::setPermissions(klasor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            throw rapor::Error(QStringLiteral("%1 KLASÖRÜ HAZIRLANAMADI.").arg(klasor));
        Rapor().save(yol);
        d.rapor.reset();
        const QString program = Ayarlar::ProgramDosyasi(QStringLiteral("raporla"));
        if (!Servis::ProgramBaslat(program, {yol}))
            throw rapor::Error(QStringLiteral("RAPOR ÖNİZLEME PROGRAMI BAŞLATILAMADI:\n%1").arg(program));
    });
    durum().vazgecildi = false;
}

bool BostaMi() {
    const Durum &d = durum();
    return !d.baglanti && !d.tablolar && !d.rapor;
}

} // namespace Fr_raport_module
