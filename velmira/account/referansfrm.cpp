/*
 * Lets the user add, delete and total the referrals of one member. Ekle checks the form, asks for
 * consent and runs RefEkle inside Servis::Veri; a deletion goes from Button4 through
 * KartBaglami::SeciliyiSil to iSlem_Sil. Both paths end in RefYukle, which alone fills the list,
 * the points total and the count, so the three agree. The member is asked from KartBaglami at each
 * read and insert and is not kept in the window.
 */
#include "referansfrm.h"

#include "Araclar.h"
#include "KartBaglami.h"
#include "Kutular.h"
#include "ListView.h"
#include "Servis.h"
#include "cekirdek/Bicim.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

referansfrm::referansfrm() {
    setObjectName(QStringLiteral("referansfrm"));
    setWindowTitle(QStringLiteral("REFERANS EKLE"));
    setStyleSheet(QStringLiteral("QLineEdit:focus { background: rgb(255, 255, 0); }"));

    auto *duzen = new QVBoxLayout(this);
    Label7 = Yap(new QLabel(QStringLiteral("ÜYE İÇİN REFERANS BİLGİLERİNİ GİRİNİZ")), "Label7");
    QFont kalin = Label7->font();
    kalin.setBold(true);
    Label7->setFont(kalin);
    duzen->addWidget(Label7);

    // Captions sit in row 0 and inputs in row 1 of the same column; top alignment keeps the
    // one-line boxes level with the top of the taller description box.
    auto *giris = new QGridLayout;
    auto alan = [&](int sutun, const char *etiketAdi, const QString &baslik, QWidget *w) {
        auto *l = Yap(new QLabel(baslik), etiketAdi);
        giris->addWidget(l, 0, sutun);
        giris->addWidget(w, 1, sutun, Qt::AlignTop);
        return l;
    };
    adisoyaditxt = Yap(new QLineEdit, "adisoyaditxt");
    adisoyaditxt->setMaxLength(60);
    cepteltxt = Yap(new QLineEdit, "cepteltxt");
    cepteltxt->setMaxLength(11);
    puantxt = Yap(new QLineEdit(QStringLiteral("0")), "puantxt");
    puantxt->setMaxLength(11);
    SayiFiltresiKur(puantxt);
    DTPicker1 = Yap(new QDateEdit, "DTPicker1");
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    aciklamatxt = Yap(new QTextEdit, "aciklamatxt");
    aciklamatxt->setAcceptRichText(false);
    aciklamatxt->setMaximumHeight(70);
    Label1 = alan(0, "Label1", QStringLiteral("ADI SOYADI"), adisoyaditxt);
    Label2 = alan(1, "Label2", QStringLiteral("CEP TELEFONU"), cepteltxt);
    Label5 = alan(2, "Label5", QStringLiteral("PUAN"), puantxt);
    Label4 = alan(3, "Label4", QStringLiteral("İŞLEM TARİHİ"), DTPicker1);
    Label3 = alan(4, "Label3", QStringLiteral("AÇIKLAMALAR"), aciklamatxt);
    giris->setColumnStretch(0, 2);
    giris->setColumnStretch(4, 3);
    duzen->addLayout(giris);

    // The lambda fetches ListView1 when it is called. The list is created only further down, so
    // passing the pointer itself here would hand over an unset value.
    const KartBaglami::KayitDugmeleri d = KartBaglami::DugmeleriKur(
        this, duzen, QStringLiteral("İşlemi Sil"), QStringLiteral("ReferansDokum.xlsx"), [this] { return ListView1; });
    Button1 = d.onayla;
    Button4 = d.sil;
    Button3 = d.aktar;
    Button2 = d.vazgec;

    ListView1 = Yap(new ListView, "ListView1");
    // These headings must keep the column order of the rows from UyeReferanslari: name, mobile,
    // points, description, date.
    ListView1->Basliklar({QStringLiteral("ADI SOYADI"), QStringLiteral("CEP TELEFONU"), QStringLiteral("PUAN"),
                          QStringLiteral("AÇIKLAMALAR"), QStringLiteral("İŞLEM TARİHİ")});
    duzen->addWidget(ListView1, 1);
    auto *alt = new QHBoxLayout;
    Label8 = Yap(new QLabel(QStringLiteral("Puan:")), "Label8");
    puantoplbl = Yap(new QLabel(QStringLiteral("0,00")), "puantoplbl");
    Label6 = Yap(new QLabel(QStringLiteral("İşlem Sayısı: 0")), "Label6");
    alt->addWidget(Label8);
    alt->addWidget(puantoplbl);
    alt->addStretch();
    alt->addWidget(Label6);
    duzen->addLayout(alt);

    connect(Button1, &QPushButton::clicked, this, &referansfrm::Ekle);
    // iSlem_Sil reads the key from the selected row itself, so the text handed to the first lambda
    // is ignored.
    connect(Button4, &QPushButton::clicked, this, [this] {
        KartBaglami::SeciliyiSil(ListView1, QStringLiteral("SEÇİLİ REFERANS SİLİNSİN Mİ?"),
                                 [this](const QString &) { iSlem_Sil(); return 1; }, [this] { RefYukle(); });
    });
    resize(820, 480);

    // Load: today's date, then the member's referrals.
    DTPicker1->setDate(Bicim::BugununTarihi());
    RefYukle();
}

// Does no checking and catches nothing: call it after Ekle's checks and inside Servis::Veri. The
// stored date joins the picked day with the clock time at saving.
void referansfrm::RefEkle() {
    Referanslar::Referans r;
    r.adi = adisoyaditxt->text();
    r.cep = cepteltxt->text();
    r.puan = puantxt->text();
    r.aciklama = aciklamatxt->toPlainText();
    Referanslar::Ekle(KartBaglami::Kimlik(), r, DTPicker1->date(), Bicim::SimdikiAn().time());
}

void referansfrm::RefYukle() {
    // A failure is shown and leaves the list empty, with no points.
    Referanslar::UyeninReferanslari r;
    if (!Servis::Veri([&] { r = Referanslar::UyeReferanslari(KartBaglami::UyeKodu()); }))
        r = {};
    // The rows are moved into the list, so the count below is taken from the list and no longer
    // from r.satirlar.
    ListView1->Doldur(std::move(r.satirlar));
    puantoplbl->setText(Bicim::Tutar(r.puanToplami));
    Label6->setText(QStringLiteral("İşlem Sayısı: ") + QString::number(ListView1->SatirSayisi()));
    SutunlariSigdir(ListView1);
}

void referansfrm::iSlem_Sil() {
    // A negative index means that no row is selected, and nothing is deleted. The row's tag is the
    // referral's key.
    const int satir = ListView1->SeciliSatir();
    if (satir >= 0)
        Referanslar::Sil(ListView1->Etiket(satir).toString());
}

// The form is cleared only after a successful insert; a failed check, a refused question or a
// database error leaves what was typed in place.
void referansfrm::Ekle() {
    if (adisoyaditxt->text().isEmpty()) {
        Servis::Mesaj(QStringLiteral("ADI SOYADI KISMINI BOŞ BIRAKAMAZSINIZ."), QStringLiteral("UYARI"),
                      Servis::Simge::Bilgi);
        adisoyaditxt->setFocus();
        return;
    }
    // An empty box has to become "0" first, because PuanDegeri wants at least one digit. So "" is
    // saved as "0" and "12,5" passes, while "," is refused.
    if (puantxt->text().isEmpty())
        puantxt->setText(QStringLiteral("0"));
    // Pasted text gets past the key filter: only a number is stored as points.
    if (!Referanslar::PuanDegeri(puantxt->text())) {
        Servis::Mesaj(QStringLiteral("PUAN SAYI OLMALIDIR."), QStringLiteral("UYARI"), Servis::Simge::Uyari);
        puantxt->setFocus();
        return;
    }
    if (!Servis::Soru(QStringLiteral("REFERANSI EKLEMEK İSTİYOR MUSUNUZ?"), QStringLiteral("SORU?")))
        return;
    if (!Servis::Veri([this] { RefEkle(); }))
        return;
    // The date is not reset below, so several referrals of the same day can be entered in a row.
    RefYukle();
    adisoyaditxt->clear();
    cepteltxt->clear();
    aciklamatxt->clear();
    puantxt->setText(QStringLiteral("0"));
    adisoyaditxt->setFocus();
}
