// Qt's own file and folder choosers as the program opens them, on a machine
// whose locale is C: what a person reads in them is Turkish, the dates are in
// the program's form and every header and detail shows whole.
#include "Pencereler.h"
#include "Servis.h"
#include "TestOrtam.h"
#include "UyeKarti.h"
#include "Yedek_Al_2012.h"
#include "shell/Form1.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>
#include <QtTest>

#include <utime.h>

namespace {

// The English words Qt's choosers show where its translation or the
// default locale does not reach (kinds, MIME type names, labels, months),
// and the name Qt offers for a start folder that does not exist.
const QStringList kIngilizce = {
    "Desktop",  "Folder",    "File",    "Files",  "Drive", "Unknown", "Shortcut", "Alias", "archive",
    "document", "Directory", "Look",    "Name",   "Size",  "Type",    "Kind",     "Date",  "Modified",
    "Computer", "Back",      "Forward", "Parent", "New",   "View",    "Detail",   "Open",  "Choose",
    "Cancel",   "Save",      "bytes",   "AM",     "PM",    "Jan",     "Feb",      "Mar",   "Apr",
    "May",      "Jun",       "Jul",     "Aug",    "Sep",   "Oct",     "Nov",      "Dec"};

// What a person reads in a chooser.
struct Gorunen {
    bool okundu = false;         // the folder's rows came in with their details
    QStringList metinler;        // every text, as shown
    QList<QStringList> satirlar; // the list's rows, column by column
    QString kesikBasliklar;      // headers the columns cut
    QStringList kesikAyrintilar; // size, kind and date texts their columns cut
    bool sigiyor = false;        // every column in sight, no scrolling sideways
};

Gorunen oku(QFileDialog *d) {
    Gorunen g;
    g.metinler << d->windowTitle();
    for (const QLabel *l : d->findChildren<QLabel *>())
        if (l->isVisible())
            g.metinler << l->text();
    for (const QAbstractButton *b : d->findChildren<QAbstractButton *>())
        if (b->isVisible())
            g.metinler << b->text() << b->toolTip();
    for (const QLineEdit *e : d->findChildren<QLineEdit *>())
        if (e->isVisible())
            g.metinler << e->text();
    for (const QComboBox *c : d->findChildren<QComboBox *>())
        if (c->isVisible())
            for (int i = 0; i < c->count(); ++i)
                g.metinler << c->itemText(i);
    // The places beside the list.
    if (const auto *yerler = d->findChild<QAbstractItemView *>("sidebar"))
        for (int r = 0; r < yerler->model()->rowCount(); ++r)
            g.metinler << yerler->model()->index(r, 0).data().toString();

    auto *liste = d->findChild<QTreeView *>("treeView");
    const QAbstractItemModel *m = liste->model();
    const QModelIndex kok = liste->rootIndex();
    QHeaderView *baslik = liste->header();
    const int kenar = 2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1);
    for (int c = 0; c < baslik->count(); ++c)
        if (!baslik->isSectionHidden(c))
            g.metinler << m->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < m->rowCount(kok); ++r) {
        QStringList satir;
        for (int c = 0; c < m->columnCount(kok); ++c) {
            const QString metin = m->index(r, c, kok).data().toString();
            satir << metin;
            if (c > 0 && !baslik->isSectionHidden(c) &&
                baslik->sectionSize(c) < liste->fontMetrics().horizontalAdvance(metin) + kenar)
                g.kesikAyrintilar << metin;
        }
        g.metinler << satir;
        g.satirlar << satir;
    }
    g.kesikBasliklar = KesikBasliklar(liste).join(" | ");
    g.sigiyor = baslik->length() <= liste->viewport()->width();
    return g;
}

QStringList ingilizceKelimeler(const QStringList &metinler) {
    QStringList bulunan;
    static const QRegularExpression ayirici(QStringLiteral("[^\\p{L}]+"));
    for (const QString &metin : metinler)
        for (const QString &kelime : metin.split(ayirici, Qt::SkipEmptyParts))
            if (kIngilizce.contains(kelime, Qt::CaseInsensitive))
                bulunan << metin;
    return bulunan;
}

void degisimZamaniKoy(const QString &yol, const QDateTime &an) {
    utimbuf zaman{time_t(an.toSecsSinceEpoch()), time_t(an.toSecsSinceEpoch())};
    QVERIFY(::utime(QFile::encodeName(yol).constData(), &zaman) == 0);
}

} // namespace

class SeciciTesti : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The machine the test stands for: nothing of it is Turkish.
        QCOMPARE(QLocale::system().name(), QString("C"));
    }

    // The list export's target folder (main window, "Excel'e Aktar") and the
    // archive of a restore (backup window, "Geri Yükle"), each opened for
    // real on a folder holding a folder and an archive changed on
    // 08.12.2024 at 09:05.
    void seciciler_data() {
        QTest::addColumn<bool>("aktarim");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QStringList>("adlar");
        QTest::newRow("aktarım hedefi") << true << "AKTARIM İÇİN HEDEF SEÇİN" << QStringList{"eski yedekler"};
        QTest::newRow("yedek dosyası")
            << false << "YEDEK DOSYASI SEÇ" << QStringList{"eski yedekler", "QDX08122024090500.zip"};
    }
    void seciciler() {
        QFETCH(bool, aktarim);
        QFETCH(QString, baslik);
        QFETCH(QStringList, adlar);
        TestOrtam ortam;
        const QString klasor = ortam.Dosya("yedekler");
        QVERIFY(QDir().mkpath(klasor + "/eski yedekler"));
        QVERIFY(!DosyaYaz(klasor + "/QDX08122024090500.zip", QByteArray(3000, 'x')).isEmpty());
        const QDateTime an(QDate(2024, 12, 8), QTime(9, 5));
        for (const QString &ad : adlar)
            degisimZamaniKoy(klasor + "/" + ad, an);

        Gorunen g;
        auto goruldu = cevapla<QFileDialog>(this, [&](QFileDialog *d) {
            d->setDirectory(klasor);
            // The folder is read on a thread of Qt's: its rows come in with
            // their details a little later.
            const auto *liste = d->findChild<QTreeView *>("treeView");
            const bool okundu = QTest::qWaitFor(
                [&] {
                    const QAbstractItemModel *m = liste->model();
                    const QModelIndex kok = liste->rootIndex();
                    if (m->rowCount(kok) != adlar.size())
                        return false;
                    for (int r = 0; r < m->rowCount(kok); ++r)
                        if (m->index(r, 2, kok).data().toString().isEmpty() ||
                            m->index(r, 3, kok).data().toString().isEmpty())
                            return false;
                    return true;
                },
                10000);
            QTest::qWait(50);
            g = oku(d);
            g.okundu = okundu;
            d->reject();
        });
        if (aktarim) {
            Form1 *ana = UyeKarti::OturumAc();
            QVERIFY(ana);
            ana->Button1->click();
            QCOMPARE(Servis::Test().mesajlar.value(0).metin, QString("İŞLEM İPTAL EDİLDİ"));
        } else {
            auto *w = Pencereler::Pencere<Yedek_Al_2012>();
            w->show();
            w->Button3->click();
            QVERIFY(Servis::Test().mesajlar.isEmpty());
        }
        QVERIFY(*goruldu);

        QVERIFY(g.okundu);
        QCOMPARE(g.metinler.value(0), baslik);
        QCOMPARE(ingilizceKelimeler(g.metinler).join(" | "), QString());
        QCOMPARE(g.satirlar.size(), adlar.size());
        for (const QStringList &satir : g.satirlar) {
            QVERIFY2(adlar.contains(satir.value(0)), qPrintable(satir.join(" | ")));
            QCOMPARE(satir.value(3), QString("08.12.2024 09:05"));
            const bool klasorMu = satir.value(0) == "eski yedekler";
            if (klasorMu)
                QCOMPARE(satir.value(2), QString("Klasör"));
            // The archive's size with the decimal comma.
            QCOMPARE(satir.value(1), klasorMu ? QString() : QString("2,93 KiB"));
        }
        QCOMPARE(g.kesikBasliklar, QString());
        QCOMPARE(g.kesikAyrintilar.join(" | "), QString());
        QVERIFY(g.sigiyor);
    }
};

QTEST_MAIN(SeciciTesti)
#include "tst_secici.moc"
