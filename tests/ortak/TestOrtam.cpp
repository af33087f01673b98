/*
 * Gives a test case its own copy of the program folder, names that copy in an environment
 * variable, and resets the windows, database connections, service state and clock before and after
 * the case. All of these belong to the whole process, so cases have to run one after another
 * within it. The free functions prepare such folders, rebuild databases from an earlier schema,
 * and give tests comparable views of a schema or a list's headers.
 */
#include "TestOrtam.h"
#include "shell/PencereGecisleri.h"

#include "Pencereler.h"
#include "Servis.h"
#include "Turkish.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/Sema.h"
#include "cekirdek/Veritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

QString DosyaYaz(const QString &yol, const QByteArray &icerik) {
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size())
        return {};
    return yol;
}

void ProgramKlasoruKopyala(const QString &hedef) {
    QDir kaynak(QStringLiteral(VELMIRA_PROGRAM_DIR));
    const auto dosyalar = kaynak.entryInfoList(QDir::Files);
    for (const QFileInfo &f : dosyalar) {
        if (f.isExecutable() && f.suffix().isEmpty()) continue; // the programs themselves
        // QFile::copy does not overwrite, so a file already in the target folder stays as it is.
        QFile::copy(f.absoluteFilePath(), hedef + QLatin1Char('/') + f.fileName());
    }
}

void ProgramlariKopyala(const QString &hedef) {
    for (const char *ad : {"velmira", "raporla", "Ordelin"}) {
        const QString kaynak = QStringLiteral(VELMIRA_PROGRAM_DIR "/") + QLatin1String(ad);
        // A program that was not built is passed over without an error.
        if (QFile::exists(kaynak))
            QFile::copy(kaynak, hedef + QLatin1Char('/') + QLatin1String(ad));
    }
}

QStringList EskiSemaKur(const QString &klasor, const QString &surum) {
    QStringList dosyalar;
    const QDir program(QStringLiteral(VELMIRA_PROGRAM_DIR));
    // Sorting by name here fixes the order of the returned list.
    for (const QString &dosya : program.entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name)) {
        const QString kok = QFileInfo(dosya).completeBaseName();
        // musteriler.db also gets the member log.
        QStringList kokler{kok};
        if (kok == QLatin1String("musteriler")) kokler << QStringLiteral("uye_degisiklikleri");
        // A file is left alone only when each of its schemas equals today's. For musteriler.db a
        // difference in the member log alone is enough to rebuild the whole file.
        if (std::all_of(kokler.cbegin(), kokler.cend(),
                        [&](const QString &k) { return SevkSemasi(k, surum) == SevkSemasi(k); }))
            continue;
        const QString yol = klasor + QLatin1Char('/') + dosya;
        // The old schema's statements need an empty database, so today's file goes first.
        QFile::remove(yol);
        sqlite3 *db = Baglanti::DosyaAc(yol, Baglanti::AnahtarFor(yol), Baglanti::AcmaKipi::Olustur);
        for (const QString &k : std::as_const(kokler)) {
            const int r = sqlite3_exec(db, SevkSemasi(k, surum).constData(), nullptr, nullptr, nullptr);
            if (r != SQLITE_OK) qWarning("%s: %s", qPrintable(dosya), sqlite3_errmsg(db));
        }
        sqlite3_close(db);
        dosyalar << dosya;
    }
    return dosyalar;
}

QStringList SemaListesi(const QString &yol) {
    sqlite3 *db = Baglanti::DosyaAc(yol, Baglanti::AnahtarFor(yol), Baglanti::AcmaKipi::Oku);
    QStringList kayitlar;
    sqlite3_stmt *st = nullptr;
    // SQLite stores no statement for the indexes it makes itself for UNIQUE and PRIMARY KEY, so
    // the null filter leaves those out.
    sqlite3_prepare_v2(db, "select type, name, tbl_name, sql from sqlite_master where sql is not null", -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList k;
        for (int i = 0; i < 4; ++i)
            k << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
        // Turns CREATE TABLE "KAYITLAR" into CREATE TABLE KAYITLAR, so that two files differing
        // only in these quotes give the same list.
        k[3].replace(QRegularExpression(QStringLiteral("^CREATE TABLE \"([^\"]+)\"")),
                     QStringLiteral("CREATE TABLE \\1"));
        kayitlar << k.join(QStringLiteral(" | "));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    // Rows come in the order SQLite stores them, which depends on how the file was built; sorting
    // makes two files comparable.
    kayitlar.sort();
    return kayitlar;
}

TestOrtam::TestOrtam()
    : dizin_(std::make_unique<QTemporaryDir>()), calisma_(std::make_unique<QTemporaryDir>()) {
    // Qt's own dialogs and widgets in Turkish, as every program sets them at its start.
    rapor::setUpTurkish();
    // Whatever an earlier case left open goes before the folder changes, so that nothing tied to
    // the old folder is carried over.
    Pencereler::HepsiniKaldir();
    Baglanti::HepsiniKapat();
    ProgramKlasoruKopyala(dizin_->path());
    qputenv("VELMIRA_KLASOR", QFile::encodeName(dizin_->path()));
    // A private runtime folder per case: prepared reports of parallel tests never meet.
    const QString calisma = calisma_->path();
    // The XDG rules want a runtime folder that only its owner can enter, and Qt checks the
    // permissions.
    QFile::setPermissions(calisma, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(calisma));
    // A fresh state drops the answers and handlers an earlier case had set.
    Servis::Test() = Servis::TestDurumu{};
    Servis::TestModunaGec();
    Bicim::SaatiKur({});
    // The hand-overs between the subsystems' windows, as the program puts them in place.
    PencereGecisleriniKur();
}

TestOrtam::~TestOrtam() {
    // This body runs before the temporary folders are deleted, so windows and connections are
    // closed while their files still exist.
    Pencereler::HepsiniKaldir();
    Baglanti::HepsiniKapat();
    // A handler may refer to local variables of the case that set it, so it must not outlive that
    // case.
    Servis::Test().modalIsleyici = nullptr;
    // A clock a case set does not follow the next case.
    Bicim::SaatiKur({});
}

QString TestOrtam::Klasor() const { return dizin_->path(); }

QString TestOrtam::Dosya(const QString &ad) const { return dizin_->path() + QLatin1Char('/') + ad; }

QStringList KesikBasliklar(const QTreeView *liste) {
    const QHeaderView *baslik = liste->header();
    const QFontMetrics fm(baslik->font());
    // With a margin of 4 pixels, a text 60 wide needs 68: a section of 67 is reported, one of 68
    // is not.
    const int kenar = 2 * baslik->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, baslik);
    QStringList kesik;
    // The index is the logical one, which headerData and sectionSize both take, so columns the
    // user has moved still match their texts.
    for (int c = 0; c < baslik->count(); ++c) {
        const QString metin = liste->model()->headerData(c, Qt::Horizontal).toString();
        if (!baslik->isSectionHidden(c) && baslik->sectionSize(c) < fm.horizontalAdvance(metin) + kenar)
            kesik << metin;
    }
    return kesik;
}
