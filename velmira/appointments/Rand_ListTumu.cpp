/*
 * Builds the window that lists every member's appointments in a date range, and changes one
 * appointment's status and begin in a panel laid over the list. Loads go through Yukle, which
 * reads rows for the two pickers' dates and at most one filter, then rewrites the list, the count
 * and the total together. Activation resets the range to today and refills the filters. A double
 * click copies the stored appointment into the panel, whose hidden otokodlbl carries its key to
 * Onayla; that method writes the change and reloads the list.
 */
#include "Rand_ListTumu.h"
#include "Gecisler.h"

#include "Araclar.h"
#include "Kutular.h"
#include "ListView.h"
#include "RandevuDokumu.h"
#include "Servis.h"
#include "Yetkiler.h"
#include "appointments/cekirdek/Randevu.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Bicim.h"
#include "finance/FinansOrtak.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
// Stands for "no treatment filter". UygulamaYukle inserts it and the Combo2 handler compares with
// it, so both must use this constant; a differing text would be sent to the query as a treatment
// name.
const QString kTumu = QStringLiteral("1-TÜMÜ");
} // namespace

// Creates the controls and connects them but loads nothing; the first rows come with Etkinlesti,
// once the dates are set.
Rand_ListTumu::Rand_ListTumu() {
    setObjectName(QStringLiteral("Rand_ListTumu"));
    setWindowTitle(QStringLiteral("TÜM RANDEVU LİSTESİ"));
    KapanirkenHareketYaz(true);
    QFont kalin = font();
    kalin.setBold(true);
    auto dugme = [this](const char *ad, const QString &metin) { return FinansOrtak::Dugme(this, metin, ad, 30); };

    ListView1 = Yap(new ListView, "ListView1");
    // The headings must follow the cell order of the rows Yukle passes to Doldur. Seven alignments
    // are given for thirteen headings: the seventh, right, falls on TUTAR, and the six after it
    // get none of their own.
    ListView1->Basliklar({QStringLiteral("İŞLEM"), QStringLiteral("UYGULAMA ADI"), QStringLiteral("BÖLGE"),
                          QStringLiteral("SEANS"), QStringLiteral("ESTETİSYEN"), QStringLiteral("İŞLEMİ YAPAN"),
                          QStringLiteral("TUTAR"), QStringLiteral("TARİH-SAAT"), QStringLiteral("RANDEVU DURUMU"),
                          QStringLiteral("ÜYE KODU"), QStringLiteral("ÜYE ADI"), QStringLiteral("BİTİŞ TARİHİ"),
                          QStringLiteral("CEP TELEFONU")},
                         {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft,
                          Qt::AlignRight});
    // Ticks and selection are separate here: DokumAl prints the ticked rows, while the double
    // click and the SMS button use the selected one.
    ListView1->IsaretKutulari(true);

    auto *secenekler = new QGroupBox;
    auto *sg = new QGridLayout(secenekler);
    DTPicker1 = Yap(new QDateEdit, "DTPicker1");
    DTPicker2 = Yap(new QDateEdit, "DTPicker2");
    for (QDateEdit *d : {DTPicker1, DTPicker2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    Combo2 = Yap(new QComboBox, "Combo2");
    Combo1 = Yap(new QComboBox, "Combo1");
    for (QComboBox *c : {Combo2, Combo1}) {
        c->setMinimumWidth(200);
        c->setMaxVisibleItems(20);
    }
    sg->addWidget(new QLabel(QStringLiteral("Tarih Aralığı")), 0, 0);
    sg->addWidget(DTPicker1, 0, 1);
    sg->addWidget(DTPicker2, 0, 2);
    sg->addWidget(new QLabel(QStringLiteral("Uygulama Raporu")), 1, 0);
    sg->addWidget(Combo2, 1, 1, 1, 2);
    sg->addWidget(new QLabel(QStringLiteral("Randevu Durumu")), 2, 0);
    sg->addWidget(Combo1, 2, 1, 1, 2);

    auto *detay = new QVBoxLayout;
    auto *detayBaslik = new QLabel(QStringLiteral("Detaylı Durum"));
    detayBaslik->setFont(kalin);
    detay->addWidget(detayBaslik);
    Label2 = Yap(new QLabel(QStringLiteral("0,00")), "Label2");
    Label6 = Yap(new QLabel(QStringLiteral("0")), "Label6");
    auto *dg = new QGridLayout;
    dg->addWidget(new QLabel(QStringLiteral("Toplam Bakiye")), 0, 0);
    dg->addWidget(Label2, 0, 1);
    dg->addWidget(new QLabel(QStringLiteral("Randevu Sayısı")), 1, 0);
    dg->addWidget(Label6, 1, 1);
    for (QLabel *l : {Label2, Label6}) {
        l->setFont(kalin);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    detay->addLayout(dg);
    detay->addStretch();

    auto *islemler = new QVBoxLayout;
    auto *secBaslik = new QLabel(QStringLiteral("Seçenekler"));
    secBaslik->setFont(kalin);
    islemler->addWidget(secBaslik);
    Button39 = dugme("Button39", QStringLiteral("Tümünü &Seç -F11-"));
    Button39->setToolTip(QStringLiteral("LİSTEDEKİ TÜM İŞLEMLERİ SEÇİLİ YAPAR"));
    Button40 = dugme("Button40", QStringLiteral("Tümünü &Bırak -F12-"));
    Button40->setToolTip(QStringLiteral("LİSTEDEKİ SEÇİLMİŞ İŞLEMLERİ BIRAKIR"));
    Button12 = dugme("Button12", QStringLiteral("&Döküm Al"));
    Button10 = dugme("Button10", QStringLiteral("&Kapat -Esc-"));
    auto *db = new QHBoxLayout;
    for (QPushButton *b : {Button39, Button40, Button12, Button10})
        db->addWidget(b);
    islemler->addLayout(db);
    Label10 = Yap(new QLabel(QStringLiteral("Randevu ekleme, silme, düzenleme işlemlerini müşterinin hesap "
                                            "kartından yapabilirsiniz. Randevu Durumunu değiştirmek için çift "
                                            "tıklayın.")),
                  "Label10");
    Label10->setWordWrap(true);
    islemler->addWidget(Label10);

    // The group box, the labels and the inner layouts are created without a parent. They pass to
    // the window when their layouts are joined to the one installed on it, so nothing is deleted
    // by hand.
    auto *alt = new QHBoxLayout;
    alt->addWidget(secenekler);
    alt->addLayout(detay);
    alt->addLayout(islemler, 1);
    auto *d = new QVBoxLayout(this);
    d->addWidget(ListView1, 1);
    d->addLayout(alt);

    // Has to run before the connections below: they use Button14, Button17, Button18 and
    // randevubilgipanel, which exist only after this call.
    PaneliKur();

    // Esc hides the panel; no key closes the window.
    IptalDugmesi(Button18);
    TusBagla(Qt::Key_F11, Button39);
    TusBagla(Qt::Key_F12, Button40);
    connect(Button39, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(true); });
    connect(Button40, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(false); });
    // dateChanged also fires when code sets a different date, so code that sets both pickers must
    // block it. A new range is loaded without a filter, whatever the two boxes show.
    connect(DTPicker1, &QDateEdit::dateChanged, this, &Rand_ListTumu::RANDEVULARIYUKLE);
    connect(DTPicker2, &QDateEdit::dateChanged, this, &Rand_ListTumu::RANDEVULARIYUKLE);
    // activated fires only on a user's choice, even of the entry already shown, so refilling the
    // box from code starts no load.
    connect(Combo2, &QComboBox::activated, this, [this] {
        if (Combo2->currentText() == kTumu)
            RANDEVULARIYUKLE();
        else
            SECILIRANDEVULARIYUKLE();
    });
    // Combo1 has no entry for "all"; choosing that entry in Combo2 or changing a date brings back
    // the unfiltered list.
    connect(Combo1, &QComboBox::activated, this, &Rand_ListTumu::SECILIRANDEVUDURUMYUKLE);
    connect(ListView1, &ListView::ciftTiklandi, this, [this] {
        if (ListView1->SatirSayisi() == 0) {
            Servis::Mesaj(QStringLiteral("RANDEVU DURUMU DÜZELTİLECEK İŞLEM YOK!"), QStringLiteral("UYARI"),
                          Servis::Simge::Dur);
            return;
        }
        RandevuDetayYukle();
    });
    connect(Button12, &QPushButton::clicked, this, &Rand_ListTumu::DokumAl);
    connect(Button10, &QPushButton::clicked, this, &QWidget::close);
    connect(Button17, &QPushButton::clicked, this, &Rand_ListTumu::Onayla);
    connect(Button18, &QPushButton::clicked, randevubilgipanel, &QWidget::hide);
    connect(Button14, &QPushButton::clicked, this, &Rand_ListTumu::SmsGonder);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Builds the panel as a child frame outside the window's layout, so it floats over the list and
// resizeEvent has to place it.
void Rand_ListTumu::PaneliKur() {
    randevubilgipanel = Yap(new QFrame, "randevubilgipanel");
    randevubilgipanel->setFrameShape(QFrame::Box);
    randevubilgipanel->setAutoFillBackground(true);
    auto *g = new QGridLayout(randevubilgipanel);
    auto *baslik = new QLabel(QStringLiteral("Randevu Durumunu Değiştir"));
    QFont kalin = font();
    kalin.setBold(true);
    baslik->setFont(kalin);
    g->addWidget(baslik, 0, 0, 1, 2);
    // The parent is set here and not left to the grid, because otokodlbl is never placed in the
    // grid.
    auto etiket = [&](const char *ad) {
        auto *l = Yap(new QLabel, ad);
        l->setParent(randevubilgipanel);
        return l;
    };
    uyekodulbl = etiket("uyekodulbl");
    uyeadilbl = etiket("uyeadilbl");
    uygulamadilbl = etiket("uygulamadilbl");
    bolgelbl = etiket("bolgelbl");
    seanslbl = etiket("seanslbl");
    estetisyenlbl = etiket("estetisyenlbl");
    tarihlbl = etiket("tarihlbl");
    ceptellbl = etiket("ceptellbl");
    // The key of the appointment on show. An empty text means the panel has none, and Onayla then
    // writes nothing.
    otokodlbl = etiket("otokodlbl");
    otokodlbl->hide();
    randevucmb = Yap(new QComboBox, "randevucmb");
    tarih_box = TarihKutusu(this, "tarih_box");
    saat = Yap(new QTimeEdit(QTime(10, 0)), "saat");
    saat->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    const QList<QPair<QString, QWidget *>> satirlar{
        {QStringLiteral("Üye Kodu:"), uyekodulbl},         {QStringLiteral("Üye Adı:"), uyeadilbl},
        {QStringLiteral("Uygulama Adı:"), uygulamadilbl},  {QStringLiteral("Bölge:"), bolgelbl},
        {QStringLiteral("Seans:"), seanslbl},              {QStringLiteral("Estetisyen:"), estetisyenlbl},
        {QStringLiteral("Tarih:"), tarihlbl},              {QStringLiteral("Cep Telefonu:"), ceptellbl},
        {QStringLiteral("Randevu Durumu:"), randevucmb},   {QStringLiteral("Randevu Tarihi:"), tarih_box},
        {QStringLiteral("Randevu Saati"), saat}};
    for (const auto &[yazi, kutu] : satirlar)
        FormSatiri(g, yazi, kutu);
    Button17 = Yap(new QPushButton(QStringLiteral("&Onayla")), "Button17");
    Button18 = Yap(new QPushButton(QStringLiteral("&Vazgeç")), "Button18");
    Button14 = Yap(new QPushButton(QStringLiteral("Sms Gönder!")), "Button14");
    auto *b = new QHBoxLayout;
    for (QPushButton *d : {Button17, Button18, Button14}) {
        // In a dialog, Enter can press an auto-default button; with this off, Enter in one of the
        // boxes does not confirm or send through these three.
        d->setAutoDefault(false);
        b->addWidget(d);
    }
    // With eleven entries this is row 12, which leaves row 0 to the title and rows 1 to 11 to the
    // entries. A new entry moves the buttons down by itself.
    g->addLayout(b, satirlar.size() + 1, 0, 1, 2);
    randevubilgipanel->setParent(this);
    randevubilgipanel->adjustSize();
    // The labels are still empty when adjustSize measures the panel, so 380 is a floor that leaves
    // room for the names: a fitted width of 300 becomes 380, one of 450 stays.
    randevubilgipanel->resize(qMax(380, randevubilgipanel->width()), randevubilgipanel->height());
    randevubilgipanel->hide();
}

// Every activation: today's appointments, no filter, both lists refilled; an
// open panel stays.
void Rand_ListTumu::Etkinlesti() {
    // Onayla asks for the same right again, so the write does not depend on the state of this
    // button.
    Button17->setEnabled(YetkiVarMi(QStringLiteral("randupdate")));
    {
        // Without the blockers each changed date would start its own load, the first with a
        // half-set range: going from days 1 to 5 to day 7 would first read 7 to 5. The block ends
        // before the one wanted load.
        const QSignalBlocker b1(DTPicker1), b2(DTPicker2);
        DTPicker1->setDate(Bicim::BugununTarihi());
        DTPicker2->setDate(Bicim::BugununTarihi());
    }
    // Can run before the boxes are refilled, because the unfiltered load reads neither of them.
    RANDEVULARIYUKLE();
    UygulamaYukle();
    RandevuDurumuYukle();
    randevubilgipanel->raise();
}

// The panel sits in the middle of the window, whatever its size.
void Rand_ListTumu::resizeEvent(QResizeEvent *olay) {
    Pencere::resizeEvent(olay);
    // A resize that arrives before PaneliKur finds the null pointer set in the header. Otherwise
    // half the spare space goes on each side: a window of 1000 by 700 puts a panel of 380 by 400
    // at 310, 150.
    if (randevubilgipanel)
        randevubilgipanel->move((width() - randevubilgipanel->width()) / 2,
                                (height() - randevubilgipanel->height()) / 2);
}

// The three ways into Yukle, where an empty text means that filter is off. At least one of the two
// is empty in each, so treatment and status are not combined.
void Rand_ListTumu::RANDEVULARIYUKLE() { Yukle(QString(), QString()); }
void Rand_ListTumu::SECILIRANDEVULARIYUKLE() { Yukle(Combo2->currentText(), QString()); }
void Rand_ListTumu::SECILIRANDEVUDURUMYUKLE() { Yukle(QString(), Combo1->currentText()); }

// The result of Servis::Veri is not looked at: when the read fails before l is assigned, the list
// is emptied and the count becomes 0.
void Rand_ListTumu::Yukle(const QString &uygulama, const QString &durum) {
    Randevu::Liste l;
    Servis::Veri([&] { l = Randevu::TumRandevular(DTPicker1->date(), DTPicker2->date(), uygulama, durum); });
    // Taken before the rows are moved out, since a moved-from list no longer gives a reliable
    // size. The total is a member of its own and is still valid after the move.
    const int sayi = int(l.satirlar.size());
    ListView1->Doldur(std::move(l.satirlar));
    Label6->setText(QString::number(sayi));
    Label2->setText(Bicim::Tutar(l.toplam));
    SutunlariSigdir(ListView1);
}

void Rand_ListTumu::UygulamaYukle() {
    SecimleriTablodanDoldur(Combo2, TanimListeleri::Uygulamalar());
    Combo2->insertItem(0, kTumu);
    // Must be the last step: an insert into an empty box makes the new entry current, and the box
    // should show no choice beside an unfiltered list.
    Combo2->setCurrentIndex(-1);
}

void Rand_ListTumu::RandevuDurumuYukle() {
    SecimleriTablodanDoldur(Combo1, Randevu::Durumlar());
    // The panel keeps the status it shows while the names are read again.
    const QString gosterilen = randevucmb->currentText();
    // The names are copied out of Combo1, so one read serves both boxes and they offer the same
    // statuses.
    QStringList adlar;
    for (int i = 0; i < Combo1->count(); ++i)
        adlar << Combo1->itemText(i);
    randevucmb->clear();
    randevucmb->addItems(adlar);
    randevucmb->setCurrentIndex(randevucmb->findText(gosterilen, Qt::MatchExactly));
}

// Reads the appointment again by the key in the row's Etiket instead of trusting the cells, so the
// panel shows what is stored now and not what was stored at the last load.
void Rand_ListTumu::RandevuDetayYukle() {
    const int satir = ListView1->SeciliSatir();
    std::optional<Satir> r;
    // With no row selected the read is skipped and r stays empty, which leads to the message
    // below. A failed read returns at once and leaves the panel and its key untouched.
    if (satir >= 0 && !Servis::Veri([&] { r = Randevu::RandevuOku(ListView1->Etiket(satir).toString()); }))
        return;
    if (!r) {
        // The appointment is no longer stored: nothing to change.
        otokodlbl->clear();
        Servis::Mesaj(QStringLiteral("RANDEVU DURUMU DÜZELTİLECEK İŞLEM YOK!"), QStringLiteral("UYARI"),
                      Servis::Simge::Dur);
        return;
    }
    const Satir &k = *r;
    // The key is replaced together with the labels, so that Onayla writes to the appointment the
    // panel describes.
    otokodlbl->setText(k[QStringLiteral("otokod")]);
    uygulamadilbl->setText(k[QStringLiteral("uygulama_adi")]);
    bolgelbl->setText(k[QStringLiteral("bolge_adi")]);
    seanslbl->setText(k[QStringLiteral("seans_adi")]);
    estetisyenlbl->setText(k[QStringLiteral("estetisyen_adi")]);
    tarihlbl->setText(k[QStringLiteral("tarih")]);
    uyekodulbl->setText(k[QStringLiteral("uye_kodu")]);
    uyeadilbl->setText(k[QStringLiteral("uye_adi")]);
    ceptellbl->setText(k[QStringLiteral("ceptelefonu")]);
    // A status the list cannot show is kept as the panel's own entry, so
    // that "&Onayla" writes it back unchanged.
    const QString durum = k[QStringLiteral("randevu_durumu")];
    if (randevucmb->findText(durum, Qt::MatchExactly) < 0)
        randevucmb->addItem(durum);
    // Looked up again because an added status sits at the end: after five names, indexes 0 to 4,
    // it is found at 5.
    randevucmb->setCurrentIndex(randevucmb->findText(durum, Qt::MatchExactly));
    RandevuAniniYaz(k[QStringLiteral("tarih")], tarih_box, saat);
    randevubilgipanel->show();
    randevubilgipanel->raise();
}

// Writes the panel's status and begin under the key in otokodlbl. A missing right or an empty key
// ends it without a message, and a failed call leaves the list as it was.
void Rand_ListTumu::Onayla() {
    if (!YetkiVarMi(QStringLiteral("randupdate")))
        return;
    const QString otokod = otokodlbl->text();
    if (otokod.isEmpty())
        return;
    // Two results are kept apart: Servis::Veri tells whether the call went through, yazildi what
    // DurumDegistir answered. Only the second leads to the message that there is nothing to
    // change.
    bool yazildi = false;
    if (!Servis::Veri([&] {
            yazildi = Randevu::DurumDegistir(otokod, randevucmb->currentText(),
                                             QDateTime(tarih_box->date(), saat->time()));
        }))
        return;
    // Comes before the search because the reload replaces the rows and their numbers. It also runs
    // when yazildi is false, so the list shows the stored state. An appointment moved from day 5
    // to day 6 while the range is day 5 alone is not found, and the loop selects nothing.
    RANDEVULARIYUKLE();
    if (!yazildi) {
        Servis::Mesaj(QStringLiteral("RANDEVU DURUMU DÜZELTİLECEK İŞLEM YOK!"), QStringLiteral("UYARI"),
                      Servis::Simge::Dur);
        return;
    }
    // The panel's appointment stays selected while it is listed.
    for (int r = 0; r < ListView1->SatirSayisi(); ++r)
        if (ListView1->Etiket(r).toString() == otokod) {
            ListView1->SeciliSatiriYap(r);
            break;
        }
    Servis::Mesaj(QStringLiteral("İŞLEM TAMAMLANDI"), QStringLiteral("BİLGİ"), Servis::Simge::Bilgi);
}

// Works from the row selected in the list, not from the panel's labels. The test for a negative
// row comes first so that Metin is not asked for row -1; no selection and no number give the same
// message.
void Rand_ListTumu::SmsGonder() {
    const int satir = ListView1->SeciliSatir();
    if (satir < 0 || ListView1->Metin(satir, Randevu::CepTelefonu).isEmpty()) {
        Servis::Mesaj(QStringLiteral("ÜYENİN CEP TELEFONU GİRİLMEMİŞ!"), QStringLiteral("BİLGİ"), Servis::Simge::Dur);
        return;
    }
    // One more recipient for the SMS window: the number, the member's name
    // and the appointment's amount. Its closing activates this window again.
    Gecis().SmsAlicisiEkle(this, ListView1->Metin(satir, Randevu::CepTelefonu),
                           ListView1->Metin(satir, Randevu::UyeAdi), ListView1->Metin(satir, Randevu::Tutar));
}

// Eleven columns end at ÜYE ADI, so the end date and the phone number are not printed; eleven is
// also the number of column memos RandevuDokumu can bind. The total and count are passed as the
// texts already on the labels.
void Rand_ListTumu::DokumAl() {
    RandevuDokumu(ListView1, QStringLiteral("randevular.fr3"), 11, DTPicker1->date(), DTPicker2->date(),
                  Label2->text(), Label6->text());
}
