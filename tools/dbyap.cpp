// Makes one shipped database file from its schema files: a new file encrypted
// with the database password (FRData.db without one), the schemas' statements
// run inside it in order. parola_ozet('...') in the schema stores a password's hash.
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
    if (argc < 3) {
        std::fprintf(stderr, "kullanım: velmira-dbyap SEMA.sql [SEMA.sql ...] HEDEF.db\n");
        return 2;
    }
    const QString hedef = QString::fromLocal8Bit(argv[argc - 1]);
    QList<QByteArray> semalar;
    for (int i = 1; i < argc - 1; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "okunamadı: %s\n", argv[i]);
            return 1;
        }
        semalar.append(f.readAll());
    }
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
    for (qsizetype i = 0; i < semalar.size(); ++i) {
        char *hata = nullptr;
        if (sqlite3_exec(db, semalar[i].constData(), nullptr, nullptr, &hata) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", argv[i + 1], hata);
            sqlite3_free(hata);
            sqlite3_close(db);
            QFile::remove(gecici);
            return 1;
        }
    }
    sqlite3_close(db);
    QFile::remove(hedef);
    if (!QFile::rename(gecici, hedef)) return 1;
    return 0;
}
