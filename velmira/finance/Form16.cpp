/*
 * Lists the expenses of a date range with their count and total, and lets the user add, edit,
 * delete and print them and manage their types. Menu entries and buttons for the same task end in
 * the same handler. GiderYukle fills the list from the pickers' range and ToPLa then sums what the
 * list shows, so the two run in that order wherever the list is reloaded. The types are loaded by
 * the editor frame Frame2, whose signal also refills the entry panel's combo box.
 */
#include "Form16.h"
#include "Oturum.h"

#include "Araclar.h"
#include "FinansOrtak.h"
#include "Form18.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TanimCercevesi.h"
#include "cekirdek/Bicim.h"
#include "finance/cekirdek/Finans.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

QAction *oge(QMenu *menu, const char *ad, const QString &baslik) {
    QAction *a = menu->addAction(baslik);
    a->setObjectName(QLatin1String(ad));
    return a;
}

// Changes the label in place and hands it back, so a call can be chained, as the panel's heading
// does with its alignment.
QLabel *kalin(QLabel *etiket) {
    QFont f = etiket->font();
    f.setBold(true);
    etiket->setFont(f);
    return etiket;
}

} // namespace

// Order matters in three places: the strips come before the controls parented to them, the
// Yuklendi connection comes before the first load of the types, which fills Combo1 through it, and
// the pickers get their dates before GiderYukle reads them.
Form16::Form16() {
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("GİDER GİRİŞ FORMU"));
    KapanirkenHareketYaz(true);

    ust_ = new QWidget(this);
    alt_ = new QWidget(this);

    // ---- menus ----
    MenuCubugu = new QMenuBar(ust_);
    giderislemleri = MenuCubugu->addMenu(QStringLiteral("Gider İşlemleri"));
    giderislemleri->setObjectName(QStringLiteral("giderislemleri"));
    ekle2 = oge(giderislemleri, "ekle2", QStringLiteral("Ekle"));
    duzenle2 = oge(giderislemleri, "duzenle2", QStringLiteral("Düzenle"));
    delete2 = oge(giderislemleri, "delete2", QStringLiteral("Sil"));
    gidertanimla2 = oge(giderislemleri, "gidertanimla2", QStringLiteral("Gider Türü Tanımla"));
    dokumal2 = oge(giderislemleri, "dokumal2", QStringLiteral("Döküm Al"));
    close2 = MenuCubugu->addMenu(QStringLiteral("Kapat"));
    close2->setObjectName(QStringLiteral("close2"));
    closee = oge(close2, "closee", QStringLiteral("KAPAT"));

    // ---- range, count and total ----
    DTPicker2 = TarihKutusu(ust_, "DTPicker2");
    DTPicker3 = TarihKutusu(ust_, "DTPicker3");
    Button12 = new QPushButton(QStringLiteral("Dün"), ust_);
    Button12->setObjectName(QStringLiteral("Button12"));
    Button14 = new QPushButton(QStringLiteral("Bugün"), ust_);
    Button14->setObjectName(QStringLiteral("Button14"));
    Label6 = new QLabel(QStringLiteral("0"), ust_);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label5 = new QLabel(QStringLiteral("0,00"), ust_);
    Label5->setObjectName(QStringLiteral("Label5"));
    for (QLabel *l : {Label6, Label5}) {
        kalin(l);
        l->setMinimumWidth(90);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto *aralik = new QHBoxLayout;
    aralik->addWidget(new QLabel(QStringLiteral("Tarih Aralığı:"), ust_));
    aralik->addWidget(DTPicker2);
    aralik->addWidget(DTPicker3);
    aralik->addWidget(Button12);
    aralik->addWidget(Button14);
    aralik->addStretch();
    aralik->addWidget(new QLabel(QStringLiteral("İşlem Sayısı"), ust_));
    aralik->addWidget(Label6);
    aralik->addSpacing(16);
    aralik->addWidget(new QLabel(QStringLiteral("Toplam Tutar"), ust_));
    aralik->addWidget(Label5);
    auto *ustDuzen = new QVBoxLayout(ust_);
    ustDuzen->setContentsMargins(0, 0, 0, 4);
    ustDuzen->setMenuBar(MenuCubugu);
    auto *araliKenar = new QHBoxLayout;
    araliKenar->setContentsMargins(8, 6, 8, 0);
    araliKenar->addLayout(aralik);
    ustDuzen->addLayout(araliKenar);

    // ---- the list ----
    ListView1 = Yap(new ListView, "ListView1");
    // Other methods address these columns by number: 1 is summed by ToPLa, 0 to 3 are copied to
    // Form18, 0 to 2 are quoted in the delete question and 0 to 4 are printed. Moving a column
    // means changing all of them.
    ListView1->Basliklar({QStringLiteral("GİDER TÜRÜ/GİDERİ YAPAN"), QStringLiteral("GİDER TUTARI"),
                          QStringLiteral("AÇIKLAMALAR"), QStringLiteral("İŞLEM TARİHİ"), QStringLiteral("SON DURUM")},
                         {Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight});
    ListView1->IsaretKutulari(true);
    // The right-click menu is the very menu of the menu bar, so a command added to it appears in
    // both places.
    ListView1->SagTikMenusu(giderislemleri);

    // ---- buttons ----
    auto dugme = [this](const QString &yazi, const char *ad) { return FinansOrtak::Dugme(alt_, yazi, ad, 36); };
    Button11 = dugme(QStringLiteral("EKLE -F2-"), "Button11");
    Button3 = dugme(QStringLiteral("DÜZENLE -F3-"), "Button3");
    Button4 = dugme(QStringLiteral("SİL -F4-"), "Button4");
    Button5 = dugme(QStringLiteral("DÖKÜM  AL -F10-"), "Button5");
    Button39 = dugme(QStringLiteral("Tümünü Seç -F11-"), "Button39");
    Button39->setToolTip(QStringLiteral("LİSTEDEKİ TÜM İŞLEMLERİ SEÇİLİ YAPAR"));
    Button40 = dugme(QStringLiteral("Tümünü Bırak -F12-"), "Button40");
    Button40->setToolTip(QStringLiteral("LİSTEDEKİ SEÇİLMİŞ İŞLEMLERİ BIRAKIR"));
    Button13 = dugme(QStringLiteral("+ GİDER TÜRÜ TANIMLA"), "Button13");
    Button13->setToolTip(QStringLiteral("KENDİ TÜRLERİNİZİ EKLEYİN"));
    Button2 = dugme(QStringLiteral("KAPAT -ESC-"), "Button2");
    auto *dugmeler = new QGridLayout(alt_);
    dugmeler->setContentsMargins(8, 8, 8, 8);
    const QList<QPushButton *> sira{Button11, Button3, Button4, Button5, Button39, Button40, Button13, Button2};
    // Eight buttons fill two rows of four: index 5, Button40, gives row 5 / 4 = 1 and column 5 % 4
    // = 1. The empty row 2 then takes the spare height, which keeps the buttons at the top.
    for (int i = 0; i < sira.size(); ++i)
        dugmeler->addWidget(sira[i], i / 4, i % 4);
    dugmeler->setRowStretch(2, 1);

    // ---- entry panel, over the list ----
    giderpanel = Yap(new QFrame, "giderpanel");
    giderpanel->setFrameShape(QFrame::StyledPanel);
    giderpanel->setFrameShadow(QFrame::Raised);
    giderpanel->setAutoFillBackground(true);
    PanelBasligi = new QLabel(QStringLiteral("GİDER BİLGİLERİNİ GİRİNİZ"), giderpanel);
    PanelBasligi->setObjectName(QStringLiteral("PanelBasligi"));
    kalin(PanelBasligi)->setAlignment(Qt::AlignCenter);
    Combo1 = new QComboBox(giderpanel);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumWidth(220);
    Button6 = new QPushButton(QStringLiteral("+"), giderpanel);
    Button6->setObjectName(QStringLiteral("Button6"));
    Button6->setAutoDefault(false);
    Button6->setFixedWidth(32);
    Text1 = new QLineEdit(QStringLiteral("0,00"), giderpanel);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TutarKutusuKur(Text1);
    Text2 = new QPlainTextEdit(giderpanel);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of putting a tab character into the text.
    Text2->setTabChangesFocus(true);
    Text2->setFixedHeight(70);
    DTPicker1 = TarihKutusu(giderpanel, "DTPicker1");
    Button1 = new QPushButton(QStringLiteral("&Kaydet -F5-"), giderpanel);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button10 = new QPushButton(QStringLiteral("K&apat"), giderpanel);
    Button10->setObjectName(QStringLiteral("Button10"));
    for (QPushButton *b : {Button1, Button10})
        b->setAutoDefault(false);
    auto *panel = new QGridLayout(giderpanel);
    panel->addWidget(PanelBasligi, 0, 0, 1, 3);
    panel->addWidget(new QLabel(QStringLiteral("GİDER TÜRÜ / GİDERİ YAPAN"), giderpanel), 1, 0);
    panel->addWidget(Combo1, 1, 1);
    panel->addWidget(Button6, 1, 2);
    panel->addWidget(new QLabel(QStringLiteral("GİDER TUTARI"), giderpanel), 2, 0);
    panel->addWidget(Text1, 2, 1);
    panel->addWidget(new QLabel(QStringLiteral("AÇIKLAMALAR"), giderpanel), 3, 0, Qt::AlignTop);
    panel->addWidget(Text2, 3, 1, 1, 2);
    panel->addWidget(new QLabel(QStringLiteral("İŞLEM TARİHİ"), giderpanel), 4, 0);
    panel->addWidget(DTPicker1, 4, 1);
    auto *panelDugmeleri = new QHBoxLayout;
    panelDugmeleri->addStretch();
    panelDugmeleri->addWidget(Button1);
    panelDugmeleri->addWidget(Button10);
    panel->addLayout(panelDugmeleri, 5, 0, 1, 3);
    // No outer layout sizes the panel, so it takes the size its own grid asks for; resizeEvent
    // centres it by that size.
    giderpanel->adjustSize();

    // ---- the expense types' editor, hidden until asked for ----
    CerceveAyari ayar{TanimTablosu(Finans::kGiderDosyasi, QStringLiteral("GID_KAT"), QStringLiteral("gider_turu"),
                                   QStringLiteral("gider_id"))};
    ayar.cerceveAdi = "Frame2";
    ayar.listeAdi = "ListView2";
    ayar.sutunBasligi = QStringLiteral("GİDER TÜRÜ");
    ayar.kutuAdi = "Text7";
    ayar.kutuIpucu = QStringLiteral("Buraya kendi türünüzü yazın");
    ayar.ekleAdi = "Button7";
    ayar.silAdi = "Button8";
    ayar.kapatAdi = "Button9";
    ayar.ekleYazisi = QStringLiteral(" Ekle");
    ayar.silYazisi = QStringLiteral("Sil");
    ayar.kapatYazisi = QStringLiteral("Kapat");
    ayar.bosAd = QStringLiteral("BOŞ BIRAKMAYIN!");
    ayar.ekleSorusu = QStringLiteral("YENİ GİDER TÜRÜ EKLEMEK İSTİYOR MUSUNUZ?");
    ayar.silinecekYok = QStringLiteral("SİLİNECEK İŞLEM BULUNAMADI!");
    ayar.silinecekYokBasligi = QStringLiteral("UYARI!");
    Frame2 = new TanimCercevesi(ayar, this);
    Frame2->resize(420, 300);
    Frame2->hide();
    // Every reload of the types also rebuilds the panel's choice, which drops
    // the type chosen there.
    connect(Frame2, &TanimCercevesi::Yuklendi, this,
            [this](const QStringList &adlar) { SecimleriDoldur(Combo1, adlar, false); });

    setMinimumSize(820, 560);
    resize(1000, 640);

    // ---- keys and commands ----
    IptalDugmesi(Button2);
    VarsayilanDugme(Button14);
    TusBagla(Qt::Key_F2, Button11);
    TusBagla(Qt::Key_F3, Button3);
    TusBagla(Qt::Key_F4, Button4);
    // The save belongs to the entry panel: with the panel hidden F5 does nothing.
    TusBagla(Qt::Key_F5, [this] {
        if (giderpanel->isVisible())
            Button1->click();
    });
    TusBagla(Qt::Key_F10, Button5);
    TusBagla(Qt::Key_F11, Button39);
    TusBagla(Qt::Key_F12, Button40);

    // Clicking the button keeps one path for menu and button, and a disabled button would ignore
    // its menu entry as well.
    connect(ekle2, &QAction::triggered, Button11, &QPushButton::click);
    connect(duzenle2, &QAction::triggered, Button3, &QPushButton::click);
    connect(delete2, &QAction::triggered, Button4, &QPushButton::click);
    connect(dokumal2, &QAction::triggered, Button5, &QPushButton::click);
    connect(closee, &QAction::triggered, Button2, &QPushButton::click);
    connect(gidertanimla2, &QAction::triggered, this, &Form16::TurEditorunuAc);
    connect(Button6, &QPushButton::clicked, this, &Form16::TurEditorunuAc);
    connect(Button13, &QPushButton::clicked, this, &Form16::TurEditorunuAc);

    // raise is needed because the list, or an open type editor, may lie above the panel among its
    // siblings.
    connect(Button11, &QPushButton::clicked, this, [this] {
        giderpanel->show();
        giderpanel->raise();
    });
    // Hiding clears nothing: what was typed is there again when Button11 shows the panel.
    connect(Button10, &QPushButton::clicked, giderpanel, &QWidget::hide);
    connect(Button1, &QPushButton::clicked, this, &Form16::Button1_Click);
    connect(Button3, &QPushButton::clicked, this, &Form16::Button3_Click);
    connect(ListView1, &ListView::ciftTiklandi, this, &Form16::Button3_Click);
    connect(Button4, &QPushButton::clicked, this, &Form16::Button4_Click);
    connect(Button5, &QPushButton::clicked, this, &Form16::Button5_Click);
    connect(Button39, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(true); });
    connect(Button40, &QPushButton::clicked, this, [this] { ListView1->HepsiniIsaretle(false); });
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    connect(Button12, &QPushButton::clicked, this, [this] { AraligiKur(Bicim::BugununTarihi().addDays(-1)); });
    connect(Button14, &QPushButton::clicked, this, [this] { AraligiKur(Bicim::BugununTarihi()); });

    // ---- load ----
    DTPicker1->setDate(Bicim::BugununTarihi());
    DTPicker2->setDate(QDate(2000, 1, 1));
    DTPicker3->setDate(Bicim::BugununTarihi());
    GiderYukle();
    GIDKATYukle();
    ToPLa();

    // Connected after the load's own settings: only the user's changes refresh.
    for (QDateEdit *t : {DTPicker2, DTPicker3})
        connect(t, &QDateEdit::dateChanged, this, [this] {
            // The types are left alone here, so a type picked in the entry panel survives a
            // changed date; AraligiKur reloads them and drops it.
            GiderYukle();
            ToPLa();
        });
}

void Form16::resizeEvent(QResizeEvent *olay) {
    Pencere::resizeEvent(olay);
    FinansOrtak::Yerlestir(ust_, ListView1, alt_, 220, 3000);
    // The editor keeps its distance from the lower right corner; the panel
    // stays in the middle.
    constexpr int kTwip = 15;
    // At 1000 by 640 the editor's corner goes to 1000 - 453 = 547 across and 640 - 446 = 194 down.
    // With its size of 420 by 300 that leaves 33 pixels to its right and 146 below it. A negative
    // result, from a window too small, leaves it where it was.
    const int ust = height() - 6700 / kTwip, sol = width() - 6800 / kTwip;
    if (ust >= 0 && sol >= 0)
        Frame2->move(sol, ust);
    giderpanel->move((width() - giderpanel->width()) / 2, (height() - giderpanel->height()) / 2);
    // The order of the two calls decides the stacking: the panel ends up over the list and the
    // editor over the panel.
    giderpanel->raise();
    Frame2->raise();
}

void Form16::TurEditorunuAc() {
    Frame2->Ac();
}

void Form16::AraligiKur(const QDate &gun) {
    {
        // Each setDate would otherwise fire the dateChanged handler and could load the list once
        // with a half-changed range. The inner braces end the blocking before the loads, so later
        // picks by the user are heard again.
        const QSignalBlocker a(DTPicker2), b(DTPicker3);
        DTPicker2->setDate(gun);
        DTPicker3->setDate(gun);
    }
    GiderYukle();
    GIDKATYukle();
    ToPLa();
}

// The frame does the loading, and Combo1 is refilled by its Yuklendi signal rather than here.
void Form16::GIDKATYukle() {
    Frame2->Yukle();
}

// Refreshes the rows and their count but not the total; every caller runs ToPLa afterwards, or
// Label5 would keep the sum of the earlier rows.
void Form16::GiderYukle() {
    QList<ListeSatiri> satirlar;
    Servis::Veri([&] { satirlar = Finans::GiderListesi(DTPicker2->date(), DTPicker3->date()); });
    ListView1->Doldur(std::move(satirlar));
    if (ListView1->SatirSayisi() > 0)
        ListView1->SeciliSatiriYap(0);
    Label6->setText(QString::number(ListView1->SatirSayisi()));
    SutunlariSigdir(ListView1);
}

// Adds up the amounts as the list shows them, without a query. All rows count, ticked or not.
void Form16::ToPLa() {
    Label5->setText(Bicim::Tutar(Finans::Topla(ListView1->SutunMetinleri(1))));
}

// Edit and delete act on the selected row, not on ticks. With no selection the first row, 0,
// stands in, and only an empty list gives -1, which callers must rule out before reading a cell.
int Form16::IslemSatiri() const {
    if (ListView1->SatirSayisi() == 0)
        return -1;
    const int s = ListView1->SeciliSatir();
    return s >= 0 ? s : 0;
}

// The text is converted again here because Button1_Click uses its own check only to refuse bad
// input. The stored date is the one picked, while the time is the present one.
void Form16::GiderEkle() {
    const auto tutar = Finans::TutarSakla(Text1->text());
    if (!tutar)
        return;
    Finans::GiderEkle(Combo1->currentText(), *tutar, Text2->toPlainText(), DTPicker1->date(),
                      Bicim::SimdikiAn().time());
}

// Makes sure of a type, then of an amount that is there and readable, then asks the user; nothing
// is written before all of these pass, and a refused field gets the focus.
void Form16::Button1_Click() {
    if (Combo1->currentText().isEmpty()) {
        Servis::Mesaj(QStringLiteral("GİDERİ YAPANI BOŞ BIRAKAMAZSINIZ."), QStringLiteral("UYARI"),
                      Servis::Simge::Bilgi);
        Combo1->setFocus();
        return;
    }
    if (Text1->text().isEmpty()) {
        Servis::Mesaj(QStringLiteral("GİDER TUTARINI BOŞ BIRAKAMAZSINIZ."), QStringLiteral("UYARI"),
                      Servis::Simge::Bilgi);
        Text1->setFocus();
        return;
    }
    if (!FinansOrtak::GiderTutari(Text1))
        return;
    if (!Servis::Soru(QStringLiteral("BU GİDER İŞLEMİNİ EKLEMEK İSTİYOR MUSUNUZ?")))
        return;
    // A failed insert has shown its error; what was typed stays for another try.
    if (!Servis::Veri([&] { GiderEkle(); }))
        return;
    GiderYukle();
    ToPLa();
    // Type and date stay for the next entry. Text1 is left empty rather than at 0,00, so a second
    // save without a new amount stops at the check for an empty box.
    Text1->clear();
    Text2->clear();
    Combo1->setFocus();
}

// Copies the row's shown texts, columns 0 to 3, into Form18's controls and only then shows that
// window, so it opens with the row already in place.
void Form16::Button3_Click() {
    const int s = IslemSatiri();
    if (s < 0) {
        Servis::Mesaj(QStringLiteral("DÜZENLENECEK GİDER GİRİŞ İŞLEMİ YOK."), QStringLiteral("GİRİŞ İŞLEMİ YOK"),
                      Servis::Simge::Bilgi);
        return;
    }
    Form18 *f = Pencereler::Pencere<Form18>();
    // A type no longer among the stored ones is still offered, so that an
    // untouched save keeps it.
    SecimYaz(f->Combo1, ListView1->Metin(s, 0), true);
    f->Text2->setText(ListView1->Metin(s, 1));
    f->Text3->setPlainText(ListView1->Metin(s, 2));
    f->TarihYaz(ListView1->Metin(s, 3));
    Servis::ModalGoster(f);
}

// Deletes one row after showing its type, amount and notes. iSlem_Sil looks up the row again
// through IslemSatiri instead of being handed s, so nothing may reload the list or move the
// selection between the question and that call.
void Form16::Button4_Click() {
    const int s = IslemSatiri();
    if (s < 0) {
        Servis::Mesaj(QStringLiteral("SİLİNECEK İŞLEM BULUNAMADI!"), QStringLiteral("UYARI!"), Servis::Simge::Dur);
        return;
    }
    const QString soru = QStringLiteral("GİDERİ YAPAN: ") + ListView1->Metin(s, 0) +
                         QStringLiteral("\nGİDER TUTARI: ") + ListView1->Metin(s, 1) +
                         QStringLiteral("\nAÇIKLAMALAR: ") + ListView1->Metin(s, 2) +
                         QStringLiteral("\n İŞLEMİ SİLİNSİN Mİ?");
    if (!Servis::Soru(soru))
        return;
    iSlem_Sil();
    GiderYukle();
    ToPLa();
}

void Form16::iSlem_Sil() {
    // The key is kept as the row's tag, apart from the visible columns; a row without one deletes
    // nothing. The caller has already ruled out an empty list.
    const QString anahtar = ListView1->Etiket(IslemSatiri()).toString();
    if (!anahtar.isEmpty())
        Servis::Veri([&] { Finans::GiderSil(anahtar); });
}

// List columns 0 to 4 fill the first five of ten table columns and the rest get no value: column
// 1, the amount, is the second field and prints in Memo2. The header takes the range from the
// pickers and the count and total from the labels, which stand for the whole list and not just the
// ticked rows.
void Form16::Button5_Click() {
    FinansOrtak::ListeyiBas(ListView1,
                            {QStringLiteral("gider_rapor.fr3"),
                             10,
                             {0, 1, 2, 3, 4},
                             {{QStringLiteral("Memo1"), QStringLiteral("s1")},
                              {QStringLiteral("Memo2"), QStringLiteral("s2")},
                              {QStringLiteral("Memo3"), QStringLiteral("s3")},
                              {QStringLiteral("Memo21"), QStringLiteral("s4")},
                              {QStringLiteral("Memo11"), QStringLiteral("s5")}},
                             {{QStringLiteral("Memo13"), Bicim::Tarih(DTPicker2->date())},
                              {QStringLiteral("Memo16"), Bicim::Tarih(DTPicker3->date())},
                              {QStringLiteral("Memo14"), Label6->text()},
                              {QStringLiteral("Memo15"), Label5->text()},
                              {QStringLiteral("Memo8"), Oturum::FirmaAdi()}}});
}
