/*
 * Adds, lists and deletes the notes of the member whose card is open. Ekle and Sil deal with the
 * user's questions and messages, while NotEkle and iSlem_Sil make the storage calls. NotYukle then
 * refills the list and the count. The window does not remember the member: each save and load asks
 * KartBaglami for the one on the card, so after a change of member the old rows stay until
 * NotYukle runs again.
 */
#include "Form68.h"

#include "Araclar.h"
#include "KartBaglami.h"
#include "ListView.h"
#include "Servis.h"
#include "cekirdek/Bicim.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

Form68::Form68() {
    setObjectName(QStringLiteral("Form68"));
    setWindowTitle(QStringLiteral("ÜYE İÇİN ÖZEL HATIRLATMA EKLE"));
    KapanirkenHareketYaz(true);

    auto *duzen = new QVBoxLayout(this);
    Label7 = Yap(new QLabel(QStringLiteral("ÜYE İÇİN ÖZEL HATIRLATMANIZI GİRİN")), "Label7");
    QFont kalin = Label7->font();
    kalin.setBold(true);
    Label7->setFont(kalin);
    duzen->addWidget(Label7);

    auto *giris = new QGridLayout;
    Label4 = Yap(new QLabel(QStringLiteral("HATIRLATMA TARİHİ")), "Label4");
    DTPicker1 = Yap(new QDateEdit, "DTPicker1");
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    Label3 = Yap(new QLabel(QStringLiteral("AÇIKLAMALAR")), "Label3");
    Text1 = Yap(new QTextEdit, "Text1");
    // Pasted formatting is dropped on entry, so the box shows just what toPlainText later saves.
    Text1->setAcceptRichText(false);
    Text1->setMaximumHeight(90);
    giris->addWidget(Label4, 0, 0);
    giris->addWidget(DTPicker1, 1, 0, Qt::AlignTop);
    giris->addWidget(Label3, 0, 1);
    giris->addWidget(Text1, 1, 1);
    giris->setColumnStretch(1, 1);
    duzen->addLayout(giris);

    // ListView1 is created only further down, so the bar gets a function that reads the pointer at
    // the time of the export. Passing the pointer itself here would hand over an unset value.
    const KartBaglami::KayitDugmeleri d = KartBaglami::DugmeleriKur(
        this, duzen, QStringLiteral("Sil"), QStringLiteral("ExcelDokum.xlsx"), [this] { return ListView1; });
    Button1 = d.onayla;
    Button4 = d.sil;
    Button3 = d.aktar;
    Button2 = d.vazgec;

    ListView1 = Yap(new ListView, "ListView1");
    ListView1->Basliklar({QStringLiteral("AÇIKLAMALAR"), QStringLiteral("HATIRLATMA TARİHİ")});
    duzen->addWidget(ListView1, 1);
    auto *alt = new QHBoxLayout;
    Label6 = Yap(new QLabel(QStringLiteral("Not Sayısı: 0")), "Label6");
    Label1 = Yap(new QLabel(QStringLiteral("Zamanı gelen notlar otomatik olarak program açılışında hatırlatılacaktır.")),
                 "Label1");
    alt->addWidget(Label6);
    alt->addStretch();
    alt->addWidget(Label1);
    duzen->addLayout(alt);

    // The bar has already connected the export and the closing; adding and deleting are left to
    // the window.
    connect(Button1, &QPushButton::clicked, this, &Form68::Ekle);
    connect(Button4, &QPushButton::clicked, this, &Form68::Sil);
    resize(640, 460);

    // Load: today's date, then the member's notes.
    DTPicker1->setDate(Bicim::BugununTarihi());
    NotYukle();
}

// Saves the text under the picked day with the present clock time. It does not test for empty
// text; Ekle does so before calling it.
void Form68::NotEkle() {
    UyeNotlari::NotEkle(KartBaglami::Kimlik(), Text1->toPlainText(), DTPicker1->date(),
                        Bicim::SimdikiAn().time());
}

// The member's code is looked up inside the read, at each load; without an open card it is an
// empty string.
void Form68::NotYukle() {
    KartBaglami::SessizDoldur(ListView1, [](QList<ListeSatiri> &satirlar) {
        UyeNotlari::UyeninNotlari(KartBaglami::UyeKodu(), satirlar);
    });
    Label6->setText(QStringLiteral("Not Sayısı: ") + QString::number(ListView1->SatirSayisi()));
    SutunlariSigdir(ListView1);
}

// The tag of the row is the key of the note. With no row selected nothing is deleted.
void Form68::iSlem_Sil() {
    const int satir = ListView1->SeciliSatir();
    if (satir >= 0)
        UyeNotlari::NotSil(ListView1->Etiket(satir).toString());
}

void Form68::Ekle() {
    if (Text1->toPlainText().isEmpty()) {
        Servis::Mesaj(QStringLiteral("AÇIKLAMA KISMINI BOŞ BIRAKAMAZSINIZ."), QStringLiteral("UYARI"),
                      Servis::Simge::Bilgi);
        Text1->setFocus();
        return;
    }
    if (!Servis::Soru(QStringLiteral("HATIRLATMAYI EKLEMEK İSTİYOR MUSUNUZ?")))
        return;
    // The box is cleared only after a successful save, so on a failure the typed text stays for
    // another try.
    if (!Servis::Veri([this] { NotEkle(); }))
        return;
    NotYukle();
    Text1->clear();
    Text1->setFocus();
}

void Form68::Sil() {
    // SeciliyiSil asks first and reloads only when the delete went through. Its key argument is
    // not needed, as iSlem_Sil takes the key from the same selected row.
    KartBaglami::SeciliyiSil(ListView1, QStringLiteral("SEÇİLİ HATIRLATMA SİLİNSİN Mİ?"),
                             [this](const QString &) { iSlem_Sil(); return 1; }, [this] { NotYukle(); });
}
