/*
 * Draws one year's monthly totals as a chart and prints the chart; the two classes at the end only
 * supply settings such as titles, source, series and report template. GrafikCiz turns the chosen
 * year into a query, feeds the rows from VeriBaglanti1 into the totals and writes these into the
 * chart's cells. Printing takes the picture and title from the chart, not from the database. Both
 * actions first need a year, which YilSecildi checks.
 */
#include "YillikGrafikPenceresi.h"
#include "Oturum.h"

#include "AylikGrafik.h"
#include "FinansOrtak.h"
#include "Fr_raport_module.h"
#include "Pencereler.h"
#include "Servis.h"
#include "VeriBaglanti.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"

#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

YillikGrafikPenceresi::YillikGrafikPenceresi(const Ayar &ayar) : ayar_(ayar) {
    setObjectName(QLatin1String(ayar_.ad));
    setWindowTitle(ayar_.baslik);

    // Only set up here; the connection opens near the end of the constructor and needs the kind,
    // file name and password by then.
    VeriBaglanti1 = Yap(new VeriBaglanti, "VeriBaglanti1");
    VeriBaglanti1->setBaglantiSekli(VeriBaglanti::Dosya);
    VeriBaglanti1->setDosyaAdi(QStringLiteral("data.db"));
    VeriBaglanti1->setSifre(Ayarlar::VeritabaniSifresi());
    VeriBaglanti1->hide();

    ust_ = new QWidget(this);
    ust_->setFixedHeight(6);
    alt_ = new QWidget(this);

    // Twelve rows for the months and one column per series. The chart counts from 1 and the series
    // from 0, hence the j + 1 below; column 1 gets its label in GRAFIKSEL_GOSTERIM_FORMU.
    MSChart1 = Yap(new AylikGrafik(12, int(ayar_.seriler.size())), "MSChart1");
    // The later columns' labels are part of the chart's own settings.
    for (int j = 1; j < ayar_.seriler.size(); ++j)
        MSChart1->SutunEtiketi(j + 1, ayar_.seriler.at(j).ad);

    Label23 = new QLabel(QStringLiteral("Yıllar"), alt_);
    Label23->setObjectName(QStringLiteral("Label23"));
    Label24 = new QLabel(QStringLiteral("Grafik Türü"), alt_);
    Label24->setObjectName(QStringLiteral("Label24"));
    yilcmb = new QComboBox(alt_);
    yilcmb->setObjectName(QStringLiteral("yilcmb"));
    yilcmb->setMinimumWidth(110);
    Combo3 = new QComboBox(alt_);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->setMinimumWidth(170);
    auto aciklama = [&](const QString &yazi, const char *ad, const QColor &renk) {
        auto *l = new QLabel(yazi, alt_);
        l->setObjectName(QLatin1String(ad));
        l->setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: bold; }").arg(renk.name()));
        return l;
    };
    // Each caption takes the colour with the index of its series. value(0) gives an empty entry
    // when there are no series, while at(1) needs the size check. The later test of Label7 relies
    // on the pointer being null when this second caption is not made.
    Label6 = aciklama(ayar_.seriler.value(0).ad, "Label6", YillikGrafik::SeriRenkleri().at(0));
    if (ayar_.seriler.size() > 1)
        Label7 = aciklama(ayar_.seriler.at(1).ad, "Label7", YillikGrafik::SeriRenkleri().at(1));

    SecenekPaneli = new QFrame(alt_);
    SecenekPaneli->setObjectName(QStringLiteral("SecenekPaneli"));
    SecenekPaneli->setFrameShape(QFrame::StyledPanel);
    Label1 = new QLabel(QStringLiteral("İşlem Seçenekleri"), SecenekPaneli);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto dugme = [this](const QString &yazi, const char *ad) { return FinansOrtak::Dugme(SecenekPaneli, yazi, ad); };
    Button4 = dugme(QStringLiteral("&Grafikleştir"), "Button4");
    Button1 = dugme(QStringLiteral("&Döküm Al"), "Button1");
    Button5 = dugme(QStringLiteral("&Vazgeç -ESC-"), "Button5");
    auto *panel = new QVBoxLayout(SecenekPaneli);
    panel->addWidget(Label1);
    auto *paneldeki = new QHBoxLayout;
    for (QPushButton *b : {Button4, Button1, Button5})
        paneldeki->addWidget(b);
    panel->addLayout(paneldeki);

    auto *secimler = new QGridLayout;
    secimler->addWidget(Label23, 0, 0);
    secimler->addWidget(Label24, 0, 1);
    secimler->addWidget(yilcmb, 1, 0);
    secimler->addWidget(Combo3, 1, 1);
    auto *aciklamalar = new QVBoxLayout;
    aciklamalar->addWidget(Label6);
    if (Label7)
        aciklamalar->addWidget(Label7);
    auto *satir = new QHBoxLayout;
    satir->addLayout(secimler);
    satir->addSpacing(20);
    satir->addLayout(aciklamalar);
    satir->addStretch();
    satir->addWidget(SecenekPaneli);
    auto *altDuzen = new QVBoxLayout(alt_);
    altDuzen->setContentsMargins(14, 8, 14, 8);
    altDuzen->addLayout(satir);
    altDuzen->addStretch();

    setMinimumSize(760, 480);
    resize(1000, 640);

    // Choosing a year or a kind does nothing until the chart is drawn.
    VarsayilanDugme(Button4);
    IptalDugmesi(Button5);
    connect(Button4, &QPushButton::clicked, this, [this] {
        if (YilSecildi())
            GrafikCiz();
    });
    connect(Button1, &QPushButton::clicked, this, &YillikGrafikPenceresi::Button1_Click);
    connect(Button5, &QPushButton::clicked, this, &QWidget::close);

    // Load: the connection is kept while the window lives.
    VeriBaglanti1->VeriTabaninaBaglan();
    YilYukle();
    GRAFIKSEL_GOSTERIM_FORMU();
}

void YillikGrafikPenceresi::resizeEvent(QResizeEvent *olay) {
    Pencere::resizeEvent(olay);
    FinansOrtak::Yerlestir(ust_, MSChart1, alt_, 400, 2500);
}

void YillikGrafikPenceresi::YilYukle() {
    const int buYil = Bicim::BugununTarihi().year();
    for (int yil = 2006; yil <= buYil + 10; ++yil)
        yilcmb->addItem(QString::number(yil));
    // Qt selects the first item added to an empty box, so the choice is taken back after the
    // filling; the empty text is what YilSecildi tests. In 2025 the list runs from 2006 to 2035,
    // 30 entries.
    yilcmb->setCurrentIndex(-1);
}

void YillikGrafikPenceresi::GRAFIKSEL_GOSTERIM_FORMU() {
    const QStringList &aylar = YillikGrafik::AyAdlari();
    for (int i = 0; i < aylar.size(); ++i)
        MSChart1->SatirEtiketi(i + 1, aylar.at(i));
    MSChart1->BaslikYaz(QStringLiteral("AYLIK GÖSTERİM İÇİN YIL SEÇİN"));
    Combo3->clear();
    // The code is stored as item data and GrafikCiz reads it back through currentData, so only the
    // preselected index 1 depends on the order of the kinds.
    for (const YillikGrafik::Tur &t : YillikGrafik::Turler())
        Combo3->addItem(t.ad, t.kod);
    Combo3->setCurrentIndex(1);
    MSChart1->SutunEtiketi(1, ayar_.seriler.value(0).ad);
}

bool YillikGrafikPenceresi::YilSecildi() {
    if (!yilcmb->currentText().isEmpty())
        return true;
    Servis::Mesaj(QStringLiteral("LÜTFEN YIL SEÇİNİZ"), QStringLiteral("UYARI"), Servis::Simge::Dur);
    yilcmb->setFocus();
    return false;
}

// Expects a chosen year, since an empty text would turn into year 0; the Button4 handler checks
// this first.
void YillikGrafikPenceresi::GrafikCiz() {
    YillikGrafik::AylikToplamlar toplamlar(yilcmb->currentText().toInt(), ayar_.seriler);
    VeriBaglanti &v = *VeriBaglanti1;
    const YillikGrafik::Sorgu sorgu =
        YillikGrafik::YilSorgusu(ayar_.kaynak, yilcmb->currentText().toInt(), ayar_.seriler);
    // Without a connection the component says so and no row is read: every
    // month then shows 0.
    Servis::Veri([&] {
        v.KayitDizisiOLUSTUR(sorgu.sql);
        const qint64 n = qint64(v.Kayit_Sayisi);
        const QString tarih = QStringLiteral("tarih"), kod = QStringLiteral("islem_id");
        for (qint64 i = 0; i < n; ++i) {
            toplamlar.Ekle(v.VeriOku(tarih), v.VeriOku(kod), v.VeriOku(sorgu.tutarSutunu));
            v.SonrakiKayidiOku();
        }
    });
    // Outside the guarded block, so the record set is closed after a failed read as well.
    v.KayitDizisiKAPAT();
    // All twelve months are written, zeros included, so no value of a year drawn before stays in
    // the chart.
    for (int ay = 1; ay <= 12; ++ay)
        for (int j = 0; j < toplamlar.SeriSayisi(); ++j)
            MSChart1->HucreYaz(ay, j + 1, Bicim::SayiMetni(toplamlar.Deger(ay, j)));
    MSChart1->TurYaz(Combo3->currentData().toInt());
    // The text from the settings begins with a space: 2024 gives "2024 YILI SATIŞ GRAFİĞİ" in the
    // sales window.
    MSChart1->BaslikYaz(yilcmb->currentText() + ayar_.baslikSozu);
}

void YillikGrafikPenceresi::Button1_Click() {
    if (!YilSecildi())
        return;
    // The chart as it is shown goes through the clipboard, where it stays.
    QClipboard *pano = QGuiApplication::clipboard();
    const QImage resim = MSChart1->Resim();
    pano->setImage(resim);
    // The clipboard may hand back no image; the picture taken straight from the chart is then
    // printed.
    const QImage alinan = pano->image();
    namespace fr = Fr_raport_module;
    fr::RaporYukle(ayar_.sablon, QStringLiteral("Page1"));
    fr::ResimYaz(QStringLiteral("Picture1"), alinan.isNull() ? resim : alinan);
    // The title comes from the chart, not from yilcmb, so it fits the picture even when another
    // year was chosen after the drawing.
    fr::MemoYaz(QStringLiteral("Memo3"), MSChart1->Baslik());
    // The setting is a function, so the firm name is read at printing and not when the window is
    // built.
    fr::MemoYaz(QStringLiteral("Memo1"), ayar_.firma());
    fr::RaporGoster();
}

// The order of the series decides column, colour and caption: NAKİT ÖDENEN gets column 1 and
// Label6, KREDİ KARTI column 2 and Label7.
grafiksel_rapor::grafiksel_rapor()
    : YillikGrafikPenceresi({"grafiksel_rapor",
                             QStringLiteral("Grafiksel Raporlama"),
                             YillikGrafik::Kaynak::Tahsilatlar,
                             {{QStringLiteral("NAKİT ÖDENEN"), 6666, -1}, {QStringLiteral("KREDİ KARTI"), 8888, -1}},
                             QStringLiteral(" YILI TAHSİLAT GRAFİĞİ"),
                             QStringLiteral("rapor_grafik.fr3"),
                             [] { return Oturum::FirmaAdi(); }}) {}

// With a single series the chart has one column and the constructor makes no Label7.
grafik_satis::grafik_satis()
    : YillikGrafikPenceresi({"grafik_satis",
                             QStringLiteral("Grafiksel Satış Raporlaması"),
                             YillikGrafik::Kaynak::Satislar,
                             {{QStringLiteral("SATIŞLAR"), 454545, 1}},
                             QStringLiteral(" YILI SATIŞ GRAFİĞİ"),
                             QStringLiteral("rapor_satis_grafik.fr3"),
                             [] { return Oturum::FirmaAdi(); }}) {}
