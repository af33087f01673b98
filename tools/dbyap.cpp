// Makes one shipped database file from its schema file: a new file encrypted
// with the database password (FRData.db without one), the schema's statements
// run inside it. parola_ozet('...') in the schema stores a password's hash.
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Parola.h"
#include "cekirdek/Veritabani.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <sqlite3.h>

static void parolaOzet(sqlite3_context *c, int, sqlite3_value **a) {
    const QString p = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(a[0])));
    try {
        const QByteArray o = Parola::Ozet(p).toUtf8();
        sqlite3_result_text(c, o.constData(), int(o.size()), SQLITE_TRANSIENT);
    } catch (const VeriHatasi &h) {
        sqlite3_result_error(c, h.what(), -1);
    }
}

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "kullanım: velmira-dbyap SEMA.sql HEDEF.db\n");
        return 2;
    }
    const QString sema = QString::fromLocal8Bit(argv[1]), hedef = QString::fromLocal8Bit(argv[2]);
    QFile f(sema);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "okunamadı: %s\n", argv[1]);
        return 1;
    }
    const QByteArray sql = f.readAll();
    const QString gecici = hedef + QStringLiteral(".yeni");
    QFile::remove(gecici);
    // The shipped files carry the shipped password, whatever this machine's setting is.
    const QString anahtar =
        Baglanti::AnahtarFor(hedef).isEmpty() ? QString() : Ayarlar::VarsayilanVeritabaniSifresi();
    sqlite3 *db = nullptr;
    try {
        db = Baglanti::DosyaAc(gecici, anahtar, Baglanti::AcmaKipi::Olustur);
    } catch (const VeriHatasi &h) {
        std::fprintf(stderr, "açılamadı: %s\n", qPrintable(h.aciklama()));
        return 1;
    }
    sqlite3_create_function(db, "parola_ozet", 1, SQLITE_UTF8, nullptr, parolaOzet, nullptr, nullptr);
    char *hata = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &hata) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", argv[1], hata);
        sqlite3_free(hata);
        sqlite3_close(db);
        QFile::remove(gecici);
        return 1;
    }
    sqlite3_close(db);
    QFile::remove(hedef);
    if (!QFile::rename(gecici, hedef)) return 1;
    return 0;
}
