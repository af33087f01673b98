// The template designer as the salon uses it: its window runs offscreen in
// this process, driven by clicks, drags and keys; questions and file choices
// are answered through its message service; what it saves is read back with
// the report library. One case starts the built program from a copy of the
// program folder, as the main program does.
#include "Iletiler.h"
#include "OrnekOnizleme.h"
#include "TasarimAlani.h"
#include "TasarimPenceresi.h"
#include "TestOrtam.h"
#include "cekirdek/Ozellikler.h"

#include <Report.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollArea>
#include <QTreeWidget>
#include <QtTest>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QByteArray DosyaIcerigi(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Iletiler_() {
    QStringList out;
    for (const auto &i : Iletiler::Test().iletiler)
        out << i.metin;
    return out;
}

// A designer window, active so that keys and focus go where a person's
// would, with the template open.
std::unique_ptr<TasarimPenceresi> Tasarimci(const QString &yol = {}) {
    Iletiler::Test() = Iletiler::TestDurumu{};
    Iletiler::Test().etkin = true;
    auto p = std::make_unique<TasarimPenceresi>();
    p->resize(1400, 1000);
    p->show();
    p->activateWindow();
    if (!QTest::qWaitForWindowActive(p.get()))
        qWarning("the designer window did not become active");
    if (!yol.isEmpty())
        p->Ac(yol);
    return p;
}

rapor::Object *Nesne(TasarimPenceresi &p, const QString &ad) {
    return p.Belge() ? p.Belge()->Rapor().findObject(ad) : nullptr;
}

template <class T> T *Nesne(TasarimPenceresi &p, const QString &ad) {
    return dynamic_cast<T *>(Nesne(p, ad));
}

QStringList SeciliAdlar(TasarimPenceresi &p) {
    QStringList out;
    for (const rapor::Object *o : p.Alan()->Secili())
        out << o->name;
    return out;
}

// The canvas point of a point of an object (mm from its top-left corner),
// scrolled into view.
QPoint Nokta(TasarimPenceresi &p, const QString &ad, const QPointF &mm) {
    TasarimAlani *alan = p.Alan();
    const QPoint n = alan->NesneNoktasi(Nesne(p, ad), mm);
    if (auto *kaydirma = qobject_cast<QScrollArea *>(alan->parentWidget()->parentWidget()))
        kaydirma->ensureVisible(n.x(), n.y(), 150, 150);
    return n;
}

void AgactaSec(TasarimPenceresi &p, const QString &ad) {
    auto *agac = p.findChild<QTreeWidget *>(QStringLiteral("NesneAgaci"));
    QTreeWidgetItem *oge = nullptr;
    for (QTreeWidgetItemIterator it(agac); *it && !oge; ++it)
        if ((*it)->text(0) == ad)
            oge = *it;
    QVERIFY2(oge, qPrintable(ad));
    agac->scrollToItem(oge);
    QTest::mouseClick(agac->viewport(), Qt::LeftButton, {}, agac->visualItemRect(oge).center());
    QCOMPARE(SeciliAdlar(p), QStringList{ad});
}

// A drag in small steps as a hand makes it, the held keys on every step.
void Surukle(QWidget *w, const QPoint &bas, const QPoint &son, Qt::KeyboardModifiers tuslar = {}) {
    QTest::mousePress(w, Qt::LeftButton, tuslar, bas);
    for (int i = 1; i <= 4; ++i) {
        const QPoint n = bas + (son - bas) * i / 4;
        QMouseEvent olay(QEvent::MouseMove, n, w->mapToGlobal(n), Qt::NoButton, Qt::LeftButton, tuslar);
        QApplication::sendEvent(w, &olay);
    }
    QTest::mouseRelease(w, Qt::LeftButton, tuslar, son);
}

// Typing, Turkish letters included.
void Yaz(QWidget *w, const QString &metin) {
    for (const QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void Tus(TasarimPenceresi &p, int tus, Qt::KeyboardModifiers tuslar = {}) {
    QWidget *odak = QApplication::focusWidget();
    QTest::keyClick(odak ? odak : p.Alan(), Qt::Key(tus), tuslar);
}

// Root may write into any folder. For the length of a case it gives up that
// right, so that a folder without write permission stops it like any user.
class KlasorIzniGecerli {
  public:
    KlasorIzniGecerli() {
        if (::geteuid() != 0 || ::syscall(SYS_capget, &baslik_, eski_) != 0)
            return;
        __user_cap_data_struct yeni[2] = {eski_[0], eski_[1]};
        yeni[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        dustu_ = ::syscall(SYS_capset, &baslik_, yeni) == 0;
    }
    ~KlasorIzniGecerli() {
        if (dustu_)
            ::syscall(SYS_capset, &baslik_, eski_);
    }
    KlasorIzniGecerli(const KlasorIzniGecerli &) = delete;
    KlasorIzniGecerli &operator=(const KlasorIzniGecerli &) = delete;
    bool Gecerli() const { return ::geteuid() != 0 || dustu_; }

  private:
    __user_cap_header_struct baslik_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct eski_[2]{};
    bool dustu_ = false;
};

const QString kSablon = QStringLiteral("kullanici_raporu.fr3");

} // namespace

class OrdelinTesti : public QObject {
    Q_OBJECT

  private slots:
    void init() { Iletiler::Test() = Iletiler::TestDurumu{}; }

    // Every template the installation ships opens and saves unchanged: the
    // library reads the saved file back to the same template, and the file
    // as it was stays beside it as NAME.bak.
    void sablonlarDegismedenKaydedilir_data() {
        QTest::addColumn<QString>("ad");
        const auto sablonlar = QDir(QStringLiteral(VELMIRA_PROGRAM_DIR)).entryList({QStringLiteral("*.fr3")});
        QVERIFY(sablonlar.contains(kSablon));
        for (const QString &s : sablonlar)
            QTest::newRow(qPrintable(s)) << s;
    }
    void sablonlarDegismedenKaydedilir() {
        QFETCH(QString, ad);
        TestOrtam ortam;
        const QString yol = ortam.Dosya(ad);
        const QByteArray ilk = DosyaIcerigi(yol);
        auto p = Tasarimci(yol);
        QVERIFY(p->Belge());
        QCOMPARE(p->GorunenBaslik(), ad + QStringLiteral(" - ŞABLON TASARIMI"));
        QCOMPARE(DosyaIcerigi(yol), ilk); // opening writes nothing
        Tus(*p, Qt::Key_F2);
        QCOMPARE(Iletiler_(), QStringList());
        QCOMPARE(rapor::Report::load(yol)->toXml(), rapor::Report::fromXml(ilk)->toXml());
        QCOMPARE(DosyaIcerigi(ortam.Dosya(ad + QStringLiteral(".bak"))), ilk);
    }

    // A template holding every object kind opens and saves byte for byte
    // as the first save wrote it; the designer shows each of them.
    void herNesneTuruKaydedilir() {
        TestOrtam ortam;
        const QString yol = DosyaYaz(ortam.Dosya(QStringLiteral("hepsi.fr3")), QByteArrayLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<Report Name="hepsi" Version="1">
  <DataPage Name="Data">
    <Database Name="Baglanti" DatabaseName="FRData.db"/>
    <Query Name="tablo_glr" Database="Baglanti">Select * from TABLO_GLR</Query>
  </DataPage>
  <Page Name="Page1" Paper="A4">
    <ReportTitle Name="ReportTitle1" Height="60">
      <Memo Name="Memo1" Width="50" Height="6" Bold="true" Frame="All">Başlık &amp; [Date]</Memo>
      <Barcode Name="BarCode1" Left="60" Width="40" Height="15" BarType="5" Expression="123"/>
      <Line Name="Line1" Top="16" Width="190" Height="0" LineWidth="1"/>
      <Picture Name="Picture1" Left="110" Width="10" Height="10"/>
      <Gradient Name="Gradient1" Left="0" Top="20" Width="190" Height="10" StartColor="#FFFF00" EndColor="none" Direction="BackwardDiagonal"/>
      <RichText Name="Rich1" Left="0" Top="32" Width="190" Height="8" AutoHeight="true" Frame="Bottom" Fill="#EEEEEE">&lt;p&gt;a &lt;b&gt;kalın&lt;/b&gt; &lt;i&gt;eğik&lt;/i&gt;&lt;/p&gt;</RichText>
      <CrossTab Name="Cross1" Left="0" Top="42" Width="190" Height="15" DataSet="tablo_glr" RowFields="S1,S2" ColumnFields="S3" CellField="S4" RowTotals="false" CellWidth="20" FontSize="8" Italic="true"/>
    </ReportTitle>
  </Page>
</Report>
)"));
        auto p = Tasarimci(yol);
        QVERIFY(p->Belge());
        QCOMPARE(Iletiler_(), QStringList());
        for (const char *ad : {"Gradient1", "Rich1", "Cross1"})
            QVERIFY2(!p->findChild<QTreeWidget *>()->findItems(QLatin1String(ad), Qt::MatchRecursive).isEmpty(), ad);
        Tus(*p, Qt::Key_F2);
        const QByteArray bir = DosyaIcerigi(yol);
        QVERIFY(bir.contains("<CrossTab Name=\"Cross1\""));
        p.reset();
        p = Tasarimci(yol);
        QVERIFY(p->Belge());
        Tus(*p, Qt::Key_F2);
        QCOMPARE(Iletiler_(), QStringList());
        QCOMPARE(DosyaIcerigi(yol), bir);
        // The sample preview lays every kind out.
        p->Onizle();
        QVERIFY(p->Onizleme());
    }

    // An encrypted template opens only with its password; it is saved
    // encrypted again, and "Şifreyle Kaydet" encrypts a plain one.
    void sifreliSablonAcilir() {
        TestOrtam ortam;
        const QString duz = ortam.Dosya(kSablon);
        const QString yol = ortam.Dosya(QStringLiteral("gizli.fr3"));
        const QByteArray xml = rapor::Report::load(duz)->toXml();
        rapor::Report::fromXml(xml)->save(yol, QStringLiteral("Parola1"));
        const QByteArray sifreli = DosyaIcerigi(yol);

        auto p = Tasarimci();
        Iletiler::Test().sifreler = {QStringLiteral("yanlış")};
        QVERIFY(!p->Ac(yol));
        QVERIFY(!p->Belge());
        QCOMPARE(Iletiler::Test().iletiler.size(), 2);
        QVERIFY(Iletiler::Test().iletiler.last().metin.contains(QStringLiteral("şifre yanlış")));
        Iletiler::Test().iletiler.clear();
        QVERIFY(!p->Ac(yol)); // no password given: nothing opens, nothing said
        QCOMPARE(Iletiler::Test().iletiler.size(), 1);
        Iletiler::Test().sifreler = {QStringLiteral("Parola1")};
        QVERIFY(p->Ac(yol));
        QCOMPARE(p->Belge()->Rapor().toXml(), xml);
        QCOMPARE(DosyaIcerigi(yol), sifreli); // opening writes nothing
        Tus(*p, Qt::Key_F2);
        QVERIFY(rapor::isEncryptedTemplate(DosyaIcerigi(yol)));
        QCOMPARE(rapor::decryptTemplate(DosyaIcerigi(yol), QStringLiteral("Parola1"), yol), xml);

        // A plain template saved with a password, typed twice.
        Iletiler::Test().sifreler = {};
        QVERIFY(p->Ac(duz));
        Iletiler::Test().sifreler = {QStringLiteral("Yeni"), QStringLiteral("Yeni2")};
        QVERIFY(!p->SifreyleKaydet());
        QVERIFY(!rapor::isEncryptedTemplate(DosyaIcerigi(duz)));
        Iletiler::Test().sifreler = {QStringLiteral("Yeni"), QStringLiteral("Yeni")};
        p->findChild<QAction *>(QStringLiteral("SifreyleKaydet"))->trigger();
        const QByteArray yeni = DosyaIcerigi(duz);
        QVERIFY(rapor::isEncryptedTemplate(yeni));
        QVERIFY(!yeni.contains("tablo_glr"));
        QCOMPARE(rapor::decryptTemplate(yeni, QStringLiteral("Yeni"), duz), xml);
    }

    // A memo moved by the arrow keys and by a drag, its text and font
    // changed, two steps undone and one redone: the saved template holds
    // exactly the moves and the text.
    void duzenlemelerKaydedilir() {
        TestOrtam ortam;
        const QString yol = ortam.Dosya(kSablon);
        const QByteArray ilk = DosyaIcerigi(yol);
        auto p = Tasarimci(yol);
        TasarimAlani *alan = p->Alan();
        auto *memo = Nesne<rapor::Memo>(*p, QStringLiteral("Memo4"));
        QCOMPARE(Ordelin::Geometri(*memo), QRectF(0, 0, 45, 7));

        QTest::mouseClick(alan, Qt::LeftButton, {}, Nokta(*p, QStringLiteral("Memo4"), {20, 3}));
        QCOMPARE(SeciliAdlar(*p), QStringList{QStringLiteral("Memo4")});
        QVERIFY(
            p->findChild<QLabel *>(QStringLiteral("PanelBasligi"))->text().contains(QStringLiteral("Memo4")));

        QTest::keyClick(alan, Qt::Key_Right, Qt::ShiftModifier); // 1 mm
        QTest::keyClick(alan, Qt::Key_Down);                     // 0.1 mm
        QCOMPARE(QPointF(memo->left, memo->top), QPointF(1, 0.1));
        QCOMPARE(p->findChild<QDoubleSpinBox *>(QStringLiteral("Sol"))->value(), 1.0);

        // The drag lands on the 1 mm grid.
        const double k = alan->MmBasinaNokta();
        const QPoint fark(qRound(5.3 * k), qRound(2.2 * k));
        const QPoint bas = Nokta(*p, QStringLiteral("Memo4"), {20, 3});
        Surukle(alan, bas, bas + fark);
        const double sol = std::round(1 + fark.x() / k), ust = std::round(0.1 + fark.y() / k);
        QCOMPARE(QPointF(memo->left, memo->top), QPointF(sol, ust));
        QCOMPARE(QPointF(memo->width, memo->height), QPointF(45, 7));

        auto *metin = p->findChild<QPlainTextEdit *>(QStringLiteral("Metin"));
        metin->setFocus();
        QTest::keyClick(metin, Qt::Key_A, Qt::ControlModifier);
        Yaz(metin, QStringLiteral("Üye Adı"));
        QTest::keyClick(metin, Qt::Key_Tab);
        QCOMPARE(memo->text, QStringLiteral("Üye Adı"));
        auto *kalin = p->findChild<QCheckBox *>(QStringLiteral("Kalin"));
        QVERIFY(kalin->isChecked());
        kalin->click();
        QVERIFY(!memo->font.bold);
        QVERIFY(p->isWindowModified());
        QVERIFY(p->GorunenBaslik().startsWith(kSablon + QLatin1Char('*')));

        // Back on the page (in a text box, Ctrl+Z undoes the box's typing).
        p->Alan()->setFocus();
        Tus(*p, Qt::Key_Z, Qt::ControlModifier);
        Tus(*p, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(memo->font.bold);
        QCOMPARE(memo->text, QStringLiteral("Kullanıcı Adı"));
        Tus(*p, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(memo->text, QStringLiteral("Üye Adı"));
        QVERIFY(memo->font.bold);
        QCOMPARE(metin->toPlainText(), QStringLiteral("Üye Adı"));
        QVERIFY(kalin->isChecked());

        Tus(*p, Qt::Key_F2);
        QCOMPARE(Iletiler_(), QStringList());
        QVERIFY(!p->isWindowModified());
        auto beklenen = rapor::Report::fromXml(ilk);
        auto *b = beklenen->find<rapor::Memo>(QStringLiteral("Memo4"));
        b->left = sol;
        b->top = ust;
        b->text = QStringLiteral("Üye Adı");
        QCOMPARE(rapor::Report::load(yol)->toXml(), beklenen->toXml());
        QCOMPARE(DosyaIcerigi(yol + QStringLiteral(".bak")), ilk);
    }

    // Handles resize on the grid, or freely with Alt held; a line's handles
    // are its two ends.
    void tutamaclaBoyutlanir_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QPointF>("tutamac"); // mm from the object's corner
        QTest::addColumn<QPointF>("cekis");   // mm
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QRectF>("beklenen"); // left, top, width, height; NaN: off the grid
        QTest::newRow("sağ alt köşe")
            << "Memo4" << QPointF(45, 7) << QPointF(10.4, 1.3) << false << QRectF(0, 0, 55, 8);
        QTest::newRow("sol kenar") << "Memo5" << QPointF(0, 3.5) << QPointF(-3.4, 0) << false
                                   << QRectF(42, 0, 98, 7);
        QTest::newRow("Alt ile ızgarasız")
            << "Memo4" << QPointF(45, 3.5) << QPointF(10.4, 0) << true << QRectF(0, 0, qQNaN(), 7);
        QTest::newRow("çizginin ucu")
            << "Line1" << QPointF(180, 0) << QPointF(10, 0) << false << QRectF(0, 18, 190, 0);
    }
    void tutamaclaBoyutlanir() {
        QFETCH(QString, ad);
        QFETCH(QPointF, tutamac);
        QFETCH(QPointF, cekis);
        QFETCH(bool, alt);
        QFETCH(QRectF, beklenen);
        TestOrtam ortam;
        auto p = Tasarimci(ortam.Dosya(kSablon));
        AgactaSec(*p, ad);
        const double k = p->Alan()->MmBasinaNokta();
        const QPoint bas = Nokta(*p, ad, tutamac);
        const QPoint son = bas + QPoint(qRound(cekis.x() * k), qRound(cekis.y() * k));
        Surukle(p->Alan(), bas, son, alt ? Qt::AltModifier : Qt::NoModifier);
        const auto *n = Nesne<rapor::Placed>(*p, ad);
        QCOMPARE(n->left, beklenen.x());
        QCOMPARE(n->top, beklenen.y());
        QCOMPARE(n->height, beklenen.height());
        if (qIsNaN(beklenen.width())) {
            QVERIFY2(std::abs(n->width - (45 + cekis.x())) < 0.3, qPrintable(QString::number(n->width)));
            QVERIFY(n->width != std::round(n->width));
        } else {
            QCOMPARE(n->width, beklenen.width());
        }
        // One drag is one undo step.
        Tus(*p, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!p->isWindowModified());
    }

    // The names the program writes into: moved and restyled, never renamed
    // or deleted, and the panel says why. Other objects are renamed and
    // deleted freely, but never to a name the template already has.
    void programAdlariKorunur() {
        TestOrtam ortam;
        const QString yol = ortam.Dosya(kSablon);
        auto p = Tasarimci(yol);
        AgactaSec(*p, QStringLiteral("Memo8"));
        auto *ad = p->findChild<QLineEdit *>(QStringLiteral("Ad"));
        QVERIFY(ad->isReadOnly());
        auto *not_ = p->findChild<QLabel *>(QStringLiteral("AdNotu"));
        QVERIFY(not_ && not_->isVisible());
        QVERIFY(not_->text().contains(QStringLiteral("Memo8")));
        QVERIFY(not_->text().contains(QStringLiteral("silinemez")));
        rapor::Object *memo8 = Nesne(*p, QStringLiteral("Memo8"));
        QVERIFY(
            !p->Belge()->OzellikDegistir(*memo8, Ordelin::Ozellik::Ad, QStringLiteral("Baslik")).isEmpty());
        Tus(*p, Qt::Key_Delete);
        QCOMPARE(Iletiler_().size(), 1);
        QVERIFY(Iletiler_().first().contains(QStringLiteral("“Memo8”")));
        QCOMPARE(Nesne(*p, QStringLiteral("Memo8")), memo8);
        // Moving and restyling it is free.
        QTest::keyClick(p->Alan(), Qt::Key_Down, Qt::ShiftModifier);
        p->findChild<QCheckBox *>(QStringLiteral("Egik"))->click();

        AgactaSec(*p, QStringLiteral("Memo9"));
        ad = p->findChild<QLineEdit *>(QStringLiteral("Ad"));
        QVERIFY(!ad->isReadOnly());
        QVERIFY(!p->findChild<QLabel *>(QStringLiteral("AdNotu")));
        auto adYaz = [&](const QString &yeni) {
            ad->setFocus();
            ad->selectAll();
            Yaz(ad, yeni);
            QTest::keyClick(ad, Qt::Key_Return);
        };
        adYaz(QStringLiteral("memo10"));
        QCOMPARE(Iletiler_().size(), 2);
        QVERIFY(Iletiler_().last().contains(QStringLiteral("zaten var")));
        QCOMPARE(ad->text(), QStringLiteral("Memo9"));
        adYaz(QStringLiteral("AltBaslik"));
        QCOMPARE(SeciliAdlar(*p), QStringList{QStringLiteral("AltBaslik")});

        AgactaSec(*p, QStringLiteral("AltBaslik"));
        Tus(*p, Qt::Key_Delete);
        QVERIFY(!Nesne(*p, QStringLiteral("AltBaslik")));
        QCOMPARE(Iletiler_().size(), 2);

        Tus(*p, Qt::Key_F2);
        auto geri = rapor::Report::load(yol);
        const auto *m8 = geri->find<rapor::Memo>(QStringLiteral("Memo8"));
        QVERIFY(m8);
        QCOMPARE(m8->top, 1.0);
        QVERIFY(m8->font.italic);
        QVERIFY(!geri->findObject(QStringLiteral("Memo9")));
        QVERIFY(!geri->findObject(QStringLiteral("AltBaslik")));
    }

    // A hand-edited template that lost a name the program writes into gets
    // it back by renaming; from then on the panel keeps it.
    void programAdiGeriVerilince() {
        TestOrtam ortam;
        const QString yol = ortam.Dosya(kSablon);
        QVERIFY(!DosyaYaz(yol, DosyaIcerigi(yol).replace("Name=\"Memo7\"", "Name=\"Kullanici\"")).isEmpty());
        auto p = Tasarimci(yol);
        AgactaSec(*p, QStringLiteral("Kullanici"));
        auto *ad = p->findChild<QLineEdit *>(QStringLiteral("Ad"));
        QVERIFY(!ad->isReadOnly());
        ad->setFocus();
        ad->selectAll();
        Yaz(ad, QStringLiteral("Memo7"));
        QTest::keyClick(ad, Qt::Key_Return);
        QCOMPARE(SeciliAdlar(*p), QStringList{QStringLiteral("Memo7")});
        QVERIFY(p->findChild<QLineEdit *>(QStringLiteral("Ad"))->isReadOnly());
        QVERIFY(p->findChild<QLabel *>(QStringLiteral("AdNotu")));
        Tus(*p, Qt::Key_Delete);
        QVERIFY(Nesne(*p, QStringLiteral("Memo7")));
        QCOMPARE(Iletiler_().size(), 1);
    }

    // Memos, lines and pictures are added to the selected band; objects are
    // copied and pasted under new names; a deletion is undone and redone.
    void ekleKopyalaYapistirSil() {
        TestOrtam ortam;
        const QString yol = ortam.Dosya(kSablon);
        auto p = Tasarimci(yol);
        auto eylem = [&](const char *ad) { p->findChild<QAction *>(QLatin1String(ad))->trigger(); };
        // Nothing selected: there is no band to add to.
        eylem("MemoEkle");
        QCOMPARE(Iletiler_().size(), 1);
        AgactaSec(*p, QStringLiteral("MasterData1"));
        eylem("MemoEkle");
        QCOMPARE(SeciliAdlar(*p), QStringList{QStringLiteral("Memo19")});
        AgactaSec(*p, QStringLiteral("Memo1"));
        eylem("CizgiEkle");
        QCOMPARE(SeciliAdlar(*p), QStringList{QStringLiteral("Line3")});
        eylem("ResimEkle");
        QCOMPARE(SeciliAdlar(*p), QStringList{QStringLiteral("Picture1")});
        for (const char *ad : {"Memo19", "Line3", "Picture1"})
            QCOMPARE(Nesne(*p, QLatin1String(ad))->parent(), Nesne(*p, QStringLiteral("MasterData1")));

        QTest::mouseClick(p->Alan(), Qt::LeftButton, {}, Nokta(*p, QStringLiteral("Memo2"), {50, 3}));
        QCOMPARE(SeciliAdlar(*p), QStringList{QStringLiteral("Memo2")});
        Tus(*p, Qt::Key_C, Qt::ControlModifier);
        Tus(*p, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(SeciliAdlar(*p), QStringList{QStringLiteral("Memo20")});
        auto *kopya = Nesne<rapor::Memo>(*p, QStringLiteral("Memo20"));
        QCOMPARE(kopya->text, QStringLiteral("[TABLO_GLR.\"S2\"]"));
        QCOMPARE(QPointF(kopya->left, kopya->top), QPointF(47, 2)); // not over the original
        QVERIFY(kopya->autoHeight);

        Tus(*p, Qt::Key_Delete);
        QVERIFY2(!Nesne(*p, QStringLiteral("Memo20")), qPrintable(Iletiler_().join(QLatin1Char('|'))));
        Tus(*p, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Nesne(*p, QStringLiteral("Memo20")), kopya);
        Tus(*p, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(!Nesne(*p, QStringLiteral("Memo20")));
        Tus(*p, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Iletiler_().size(), 1);

        Tus(*p, Qt::Key_F2);
        auto geri = rapor::Report::load(yol);
        for (const char *ad : {"Memo19", "Line3", "Picture1", "Memo20"})
            QVERIFY2(geri->findObject(QLatin1String(ad)), ad);
        QCOMPARE(geri->find<rapor::Memo>(QStringLiteral("Memo20"))->text,
                 QStringLiteral("[TABLO_GLR.\"S2\"]"));
    }

    // A file that cannot be read shows the reason with its line and opens
    // nothing; the file is left as it was and the open template stays.
    void bozukDosyaAcilmaz_data() {
        QTest::addColumn<QByteArray>("eski");
        QTest::addColumn<QByteArray>("yeni");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("bilinmeyen özellik")
            << QByteArray("Name=\"Memo9\"") << QByteArray("Name=\"Memo9\" Renk=\"1\"") << "satır 10";
        QTest::newRow("kapanmayan öğe") << QByteArray("</ReportTitle>") << QByteArray() << "satır 21";
    }
    void bozukDosyaAcilmaz() {
        QFETCH(QByteArray, eski);
        QFETCH(QByteArray, yeni);
        QFETCH(QString, beklenen);
        TestOrtam ortam;
        const QString bozuk = ortam.Dosya(QStringLiteral("bozuk.fr3"));
        QVERIFY(!DosyaYaz(bozuk, DosyaIcerigi(ortam.Dosya(kSablon)).replace(eski, yeni)).isEmpty());
        const QByteArray icerik = DosyaIcerigi(bozuk);
        const QDateTime zaman = QFileInfo(bozuk).lastModified();

        auto p = Tasarimci();
        QVERIFY(!p->Ac(bozuk));
        QVERIFY(!p->Belge());
        QCOMPARE(p->GorunenBaslik(), QStringLiteral("ŞABLON TASARIMI"));
        QCOMPARE(Iletiler_().size(), 1);
        QVERIFY2(Iletiler_().first().contains(beklenen), qPrintable(Iletiler_().first()));
        QVERIFY(Iletiler_().first().contains(QStringLiteral("bozuk.fr3")));

        QVERIFY(p->Ac(ortam.Dosya(kSablon)));
        QVERIFY(!p->Ac(bozuk));
        QCOMPARE(p->Belge()->DosyaAdi(), kSablon);

        QCOMPARE(DosyaIcerigi(bozuk), icerik);
        QCOMPARE(QFileInfo(bozuk).lastModified(), zaman);
        QVERIFY(!QFile::exists(bozuk + QStringLiteral(".bak")));
    }

    // A save that fails says so and leaves the file as it was; the changes
    // stay in the window, still marked unsaved.
    void kaydedilemeyinceEskiDosyaKalir_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("salt okunur klasör") << "klasor"
                                            << "saklanamadı";
        QTest::newRow("yedeğin yerinde klasör") << "yedek"
                                                << "saklanamadı";
        QTest::newRow("geri okunamayan şablon") << "bosluk"
                                                << "kenar boşlukları kâğıttan geniş";
    }
    void kaydedilemeyinceEskiDosyaKalir() {
        QFETCH(QString, durum);
        QFETCH(QString, beklenen);
        TestOrtam ortam;
        const QString klasor = ortam.Dosya(QStringLiteral("sablonlar"));
        QVERIFY(QDir().mkpath(klasor));
        const QString yol = klasor + QLatin1Char('/') + kSablon;
        QVERIFY(QFile::copy(ortam.Dosya(kSablon), yol));
        const QByteArray ilk = DosyaIcerigi(yol);
        auto p = Tasarimci(yol);
        AgactaSec(*p, QStringLiteral("Memo9"));
        QTest::keyClick(p->Alan(), Qt::Key_Right, Qt::ShiftModifier);

        KlasorIzniGecerli izin;
        const auto izinler = QFile::permissions(klasor);
        if (durum == QLatin1String("klasor")) {
            if (!izin.Gecerli())
                QSKIP("klasör izinleri bu kullanıcıya işlemiyor");
            QVERIFY(QFile::setPermissions(klasor, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else if (durum == QLatin1String("yedek")) {
            QVERIFY(QDir().mkpath(yol + QStringLiteral(".bak")));
        } else {
            AgactaSec(*p, QStringLiteral("Page1"));
            p->findChild<QDoubleSpinBox *>(QStringLiteral("SolBosluk"))->setValue(120);
            p->findChild<QDoubleSpinBox *>(QStringLiteral("SagBosluk"))->setValue(100);
        }
        Tus(*p, Qt::Key_F2);
        QFile::setPermissions(klasor, izinler);

        QCOMPARE(Iletiler_().size(), 1);
        QVERIFY(Iletiler_().first().startsWith(QStringLiteral("ŞABLON KAYDEDİLEMEDİ!")));
        QVERIFY2(Iletiler_().first().contains(beklenen), qPrintable(Iletiler_().first()));
        QCOMPARE(DosyaIcerigi(yol), ilk);
        QVERIFY(p->isWindowModified());
        QVERIFY(p->GorunenBaslik().contains(QLatin1Char('*')));
        if (durum != QLatin1String("yedek"))
            QVERIFY(!QFileInfo::exists(yol + QStringLiteral(".bak")));
    }

    // Closing with changes, by Esc or the window's close, asks to save,
    // discard or cancel; without changes it just closes.
    void kapatirkenSorar_data() {
        QTest::addColumn<bool>("degisiklik");
        QTest::addColumn<int>("cevap");
        QTest::addColumn<bool>("kapandi");
        QTest::addColumn<bool>("kaydedildi");
        QTest::newRow("vazgeç") << true << int(Iletiler::Cevap::Vazgec) << false << false;
        QTest::newRow("kaydetme") << true << int(Iletiler::Cevap::Kaydetme) << true << false;
        QTest::newRow("kaydet") << true << int(Iletiler::Cevap::Kaydet) << true << true;
        QTest::newRow("değişiklik yok") << false << int(Iletiler::Cevap::Vazgec) << true << false;
    }
    void kapatirkenSorar() {
        QFETCH(bool, degisiklik);
        QFETCH(int, cevap);
        QFETCH(bool, kapandi);
        QFETCH(bool, kaydedildi);
        TestOrtam ortam;
        const QString yol = ortam.Dosya(kSablon);
        const QByteArray ilk = DosyaIcerigi(yol);
        auto p = Tasarimci(yol);
        if (degisiklik) {
            AgactaSec(*p, QStringLiteral("Memo9"));
            QTest::keyClick(p->Alan(), Qt::Key_Up);
        }
        Iletiler::Test().cevaplar = {Iletiler::Cevap(cevap)};
        Tus(*p, Qt::Key_Escape);
        QCOMPARE(Iletiler::Test().iletiler.size(), degisiklik ? 1 : 0);
        if (degisiklik)
            QVERIFY(Iletiler_().first().contains(QStringLiteral("KAYDEDİLSİN Mİ?")));
        QCOMPARE(p->isVisible(), !kapandi);
        QCOMPARE(DosyaIcerigi(yol) != ilk, kaydedildi);
        if (kaydedildi)
            QCOMPARE(rapor::Report::load(yol)->find<rapor::Memo>(QStringLiteral("Memo9"))->top, 8.9);
    }

    // "Önizle" lays the edited template out with sample rows: every bound
    // field shows its own name, once a row.
    void onizlemeOrnekSatirlarla() {
        TestOrtam ortam;
        auto p = Tasarimci(ortam.Dosya(kSablon));
        AgactaSec(*p, QStringLiteral("Memo9"));
        auto *metin = p->findChild<QPlainTextEdit *>(QStringLiteral("Metin"));
        metin->setFocus();
        metin->selectAll();
        Yaz(metin, QStringLiteral("ÖRNEK BAŞLIK"));
        QTest::keyClick(metin, Qt::Key_Tab);
        p->findChild<QAction *>(QStringLiteral("Onizle"))->trigger();
        OrnekOnizleme *o = p->Onizleme();
        QVERIFY(o && o->isVisible());
        QStringList metinler;
        for (const auto &sayfa : o->Hazir().pages)
            for (const auto &oge : sayfa.items)
                metinler << oge.text();
        for (const char *alan : {"S1", "S2", "S3"})
            QCOMPARE(metinler.count(QLatin1String(alan)), OrnekOnizleme::kOrnekSatir);
        QVERIFY(metinler.contains(QStringLiteral("ÖRNEK BAŞLIK")));
        QVERIFY(metinler.contains(QStringLiteral("Sayfa 1 / 1")));
        QCOMPARE(Iletiler_(), QStringList());
        if (const QString klasor = qEnvironmentVariable("ORDELIN_EKRAN"); !klasor.isEmpty()) {
            QCoreApplication::processEvents(); // the scroll bars settle after the first layout
            o->grab().save(klasor + QStringLiteral("/onizleme.png"));
        }
    }

    // The designer with the activity-log template open and a memo selected:
    // frames, handles, tree and panel. The picture goes to ORDELIN_EKRAN
    // when it names a folder, to be looked at.
    void ekranGoruntusu() {
        TestOrtam ortam;
        auto p = Tasarimci(ortam.Dosya(kSablon));
        QTest::mouseClick(p->Alan(), Qt::LeftButton, {}, Nokta(*p, QStringLiteral("Memo2"), {50, 3}));
        QCOMPARE(SeciliAdlar(*p), QStringList{QStringLiteral("Memo2")});
        const QImage alan = p->Alan()->grab().toImage();
        const QPoint tutamac = p->Alan()->NesneNoktasi(Nesne(*p, QStringLiteral("Memo2")), {95, 6});
        QCOMPARE(alan.pixelColor(tutamac), QColor(0x1E, 0x64, 0xC8));
        if (const QString klasor = qEnvironmentVariable("ORDELIN_EKRAN"); !klasor.isEmpty()) {
            QCoreApplication::processEvents();
            p->grab().save(klasor + QStringLiteral("/tasarim.png"));
        }
    }

    // The built program, started the way the main program starts it: from
    // the program folder with a bare template name.
    void programKlasorundenAcilir_data() {
        QTest::addColumn<QStringList>("argumanlar");
        QTest::addColumn<QStringList>("beklenen"); // %1 = the folder
        QTest::newRow("çıplak ad") << QStringList{kSablon}
                                   << QStringList{QStringLiteral("PENCERE\t") + kSablon +
                                                  QStringLiteral(" - ŞABLON TASARIMI\t%1/") + kSablon};
        QTest::newRow("argümansız") << QStringList{}
                                    << QStringList{QStringLiteral("PENCERE\tŞABLON TASARIMI\t")};
        QTest::newRow("olmayan dosya") << QStringList{QStringLiteral("yok.fr3")}
                                       << QStringList{QStringLiteral("MESAJ\tHATA\tyok.fr3: DOSYA YA DA KLASÖR BULUNAMADI"),
                                                      QStringLiteral("PENCERE\tŞABLON TASARIMI\t")};
    }
    void programKlasorundenAcilir() {
        QFETCH(QStringList, argumanlar);
        QFETCH(QStringList, beklenen);
        TestOrtam ortam;
        const QString program = ortam.Dosya(QStringLiteral("Ordelin"));
        QVERIFY(QFile::copy(QStringLiteral(VELMIRA_PROGRAM_DIR "/Ordelin"), program));
        const QByteArray ilk = DosyaIcerigi(ortam.Dosya(kSablon));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ORDELIN_KAPAT"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(ortam.Klasor());
        p.start(program, argumanlar);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QStringList satirlar =
            QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(satirlar.size(), beklenen.size());
        for (int i = 0; i < satirlar.size(); ++i)
            QVERIFY2(
                satirlar[i].startsWith(QString(beklenen[i]).replace(QStringLiteral("%1"), ortam.Klasor())),
                qPrintable(satirlar[i]));
        QCOMPARE(DosyaIcerigi(ortam.Dosya(kSablon)), ilk);
        QVERIFY(!QFile::exists(ortam.Dosya(kSablon + QStringLiteral(".bak"))));
    }
};

QTEST_MAIN(OrdelinTesti)
#include "tst_ordelin.moc"
