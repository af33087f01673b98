/*
 * Gathers SMS recipients in a list, takes one message text and sends it through one of two
 * gateways. ListView4 is the only store of recipients: Yukle replaces its rows, AliciEkle appends,
 * SeciliyiCikart removes and Alicilar copies them out for a send. Gonder checks the input and
 * asks, then the provider's method collects account, recipients, text and settings and passes them
 * to ArkadaGonder. That runs the requests on a worker thread, held in is_, and brings the SmsSonuc
 * back to the window's thread for display.
 */
#include "SmsGonder.h"

#include "Araclar.h"
#include "Form81.h"
#include "ListView.h"
#include "ListeCiftTiklama.h"
#include "Pencereler.h"
#include "SMSAYARI.h"
#include "Servis.h"
#include "messaging/cekirdek/MobildevSms.h"
#include "messaging/cekirdek/MutluCellSms.h"
#include "messaging/cekirdek/SmsAyarlari.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QThread>
#include <QVBoxLayout>

SmsGonder::SmsGonder() {
    setObjectName(QStringLiteral("SmsGonder"));
    setWindowTitle(QStringLiteral("Toplu Sms Gönderici"));
    KapanirkenHareketYaz(true);

    // Hands the label back so it can be made bold inside an addWidget call.
    auto kalin = [](QLabel *l) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    auto dugme = [this](const char *ad, const QString &baslik, const QString &ipucu = {}) {
        auto *b = Yap(new QPushButton(baslik), ad);
        b->setToolTip(ipucu);
        // Keeps Qt's dialog handling from making a button the default just because it has the
        // focus, so Enter does not set off a load or a send that way.
        b->setAutoDefault(false);
        return b;
    };

    ListView4 = Yap(new ListView, "ListView4");
    // The order number, name, balance is fixed: Yukle and AliciEkle fill the columns in it and
    // Alicilar reads them back by index.
    ListView4->Basliklar({QStringLiteral("Numaralar"), QStringLiteral("Üye Adı Soyadı"), QStringLiteral("Bakiyesi")},
                         {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight});
    ListView4->setMinimumSize(430, 330);
    Label38 = Yap(new QLabel(QStringLiteral("0")), "Label38");
    kalin(Label38);

    Button8 = dugme("Button8", QStringLiteral("Tüm Üyelere"),
                    QStringLiteral("Telefon numarası doğru girilmiş üyeleriniz listelenir."));
    Button7 = dugme("Button7", QStringLiteral("Borçlu Üyelere"),
                    QStringLiteral("Sadece borçlu ve telefon numarası doğru girilmiş üyeleriniz listelenir."));
    Button10 = dugme("Button10", QStringLiteral("Alacaklı Üyelere"),
                     QStringLiteral("Sadece alacaklı ve telefon numarası doğru girilmiş üyeleriniz listelenir."));
    Button1 = dugme("Button1", QStringLiteral("Bgn. Doğanlar"),
                    QStringLiteral("Telefon numarası doğru girilmiş bugun doğan üyeleri listeler"));
    Button6 = dugme("Button6", QStringLiteral("Bgn. Randevu"));
    Button2 = dugme("Button2", QStringLiteral("Listeden Seç"), QStringLiteral("Kayıtlı üye listesinden seçin."));
    Button4 = dugme("Button4", QStringLiteral("Seçileni Çıkart"));
    Button3 = dugme("Button3", QStringLiteral("Sms Ayar"),
                    QStringLiteral("Sms gönderebilmek için gerekli ayarları buradan yapın."));
    Button5 = dugme("Button5", QStringLiteral("GÖNDER!"));
    Button20 = dugme("Button20", QStringLiteral("Kapat -ESC-"));
    IptalDugmesi(Button20);
    QFont gonderYazisi = Button5->font();
    gonderYazisi.setBold(true);
    Button5->setFont(gonderYazisi);
    Button5->setMinimumHeight(36);

    Text2 = Yap(new QTextEdit, "Text2");
    // Pasted formatting is dropped, which matches the sending side: only the plain text is read
    // from this box.
    Text2->setAcceptRichText(false);
    Text2->setMinimumSize(300, 160);
    Check1 = Yap(new QCheckBox(QStringLiteral("Adı Soyadı ile Hitap Et")), "Check1");
    Check2 = Yap(new QCheckBox(QStringLiteral("Bakiyesini Gönder")), "Check2");
    Label35 = Yap(new QLabel(QStringLiteral("0")), "Label35");
    kalin(Label35);
    Option1 = Yap(new QRadioButton(QStringLiteral("MOBİLDEV")), "Option1");
    Option2 = Yap(new QRadioButton(QStringLiteral("MUTLUCELL")), "Option2");
    for (QRadioButton *o : {Option1, Option2}) o->setToolTip(QStringLiteral("SMS GÖNDERİM OPERATÖRÜ"));
    // One provider has to be chosen from the start, because Gonder does nothing when neither
    // button is checked.
    Option2->setChecked(true);
    Text3 = Yap(new QLineEdit(QStringLiteral("İletim Durumu")), "Text3");
    Text3->setReadOnly(true);

    // ---- layout: the list on the left, the loaders in the middle, the message on the right
    auto *liste = new QVBoxLayout;
    liste->addWidget(kalin(new QLabel(QStringLiteral("NUMARA LİSTESİ"))));
    auto *not_ = new QLabel(QStringLiteral("Bu liste Cep Telefonu doğru girilmiş üyelerin listesidir. Kayıtlı üye "
                                           "listesinden farklı görüntülenebilir."));
    not_->setWordWrap(true);
    liste->addWidget(not_);
    liste->addWidget(ListView4, 1);
    auto *sayac = new QHBoxLayout;
    sayac->addWidget(new QLabel(QStringLiteral("Numara:")));
    sayac->addWidget(Label38);
    sayac->addStretch();
    sayac->addWidget(Button4);
    liste->addLayout(sayac);

    auto *yukleyiciler = new QVBoxLayout;
    yukleyiciler->addSpacing(40);
    for (QPushButton *b : {Button8, Button7, Button10, Button1, Button6, Button2}) {
        b->setMinimumWidth(130);
        yukleyiciler->addWidget(b);
    }
    yukleyiciler->addStretch();
    yukleyiciler->addWidget(Button3);

    auto *mesaj = new QVBoxLayout;
    mesaj->addWidget(kalin(new QLabel(QStringLiteral("GÖNDERİLECEK MESAJ İÇERİĞİ"))));
    mesaj->addWidget(Text2, 1);
    auto *karakter = new QHBoxLayout;
    karakter->addWidget(Check1);
    karakter->addWidget(Check2);
    karakter->addStretch();
    karakter->addWidget(new QLabel(QStringLiteral("Karakter:")));
    karakter->addWidget(Label35);
    mesaj->addLayout(karakter);
    auto *operator_ = new QGroupBox;
    operator_->setObjectName(QStringLiteral("Frame3"));
    auto *secenekler = new QHBoxLayout(operator_);
    secenekler->addWidget(Option1);
    secenekler->addWidget(Option2);
    secenekler->addStretch();
    mesaj->addWidget(operator_);
    mesaj->addWidget(Text3);
    auto *gonder = new QHBoxLayout;
    gonder->addWidget(Button5, 1);
    gonder->addWidget(Button20);
    mesaj->addLayout(gonder);

    auto *duzen = new QHBoxLayout(this);
    duzen->addLayout(liste, 3);
    duzen->addLayout(yukleyiciler);
    duzen->addLayout(mesaj, 2);

    // ---- events
    connect(Button8, &QPushButton::clicked, this, &SmsGonder::GecerliNumarasiOlanTumCariler);
    connect(Button7, &QPushButton::clicked, this, &SmsGonder::GecerliNumarasiOlanTumBorclular);
    connect(Button10, &QPushButton::clicked, this, &SmsGonder::GecerliNumarasiOlanTumAlacaklilar);
    connect(Button1, &QPushButton::clicked, this, &SmsGonder::BugunDoganlar);
    connect(Button6, &QPushButton::clicked, this, &SmsGonder::BugunRandevusuOlanlar);
    connect(Button2, &QPushButton::clicked, this, [] { Servis::ModalGoster(Pencereler::Pencere<Form81>()); });
    connect(Button4, &QPushButton::clicked, this, &SmsGonder::SeciliyiCikart);
    // As with Button4, the selected row goes; the row number from the filter is not used.
    CiftTiklamaBagla(ListView4, [this](int) { SeciliyiCikart(); });
    connect(Button3, &QPushButton::clicked, this, [] { Servis::ModalGoster(Pencereler::Pencere<SMSAYARI>()); });
    connect(Button5, &QPushButton::clicked, this, &SmsGonder::Gonder);
    connect(Button20, &QPushButton::clicked, this, &QWidget::close);
    // Ticking or clearing the box rewrites the message text itself. That raises textChanged, so
    // the character count follows without a call here.
    connect(Check1, &QCheckBox::toggled, this, [this](bool i) { YerTutucuDegisti(SmsAdYerTutucu, i); });
    connect(Check2, &QCheckBox::toggled, this, [this](bool i) { YerTutucuDegisti(SmsBorcYerTutucu, i); });
    // The length follows every change of the text.
    connect(Text2, &QTextEdit::textChanged, this,
            [this] { Label35->setText(QString::number(Text2->toPlainText().size())); });
}

SmsGonder::~SmsGonder() {
    // A send under way finishes first: its requests are never cut off halfway.
    if (is_) {
        // The thread object is a child of this window and would be destroyed with it; destroying a
        // QThread that is still running ends the program. The wait blocks the caller until the
        // last request is done.
        is_->wait();
        // The finished handler will not run any more once the window is being destroyed, so the
        // cursor it would have restored is restored here.
        QApplication::restoreOverrideCursor();
    }
}

bool SmsGonder::Kapaniyor() { return !Gonderiyor(); }

// ---- the list -------------------------------------------------------------------------

void SmsGonder::Yukle(SmsYukleyici yukleyici) {
    // A load replaces the whole list, recipients picked by hand included. The old rows go before
    // the read starts, so they do not come back if it fails.
    ListView4->Temizle();
    QList<ListeSatiri> satirlar;
    const bool okundu = Servis::Veri([&] {
        // Called once for each recipient found. The texts are moved into the three columns, while
        // kod travels with the row outside them.
        SmsAlicilariGez(yukleyici, Bicim::BugununTarihi(), [&](SmsAlici &&a) {
            satirlar.append(ListeSatiri({std::move(a.numara), std::move(a.ad), std::move(a.bakiye)}, a.kod));
        });
    });
    // A read that failed halfway shows its error and no part of a list.
    if (!okundu) satirlar.clear();
    ListView4->Doldur(std::move(satirlar));
    if (ListView4->SatirSayisi() > 0) ListView4->SeciliSatiriYap(0);
    SutunlariSigdir(ListView4);
    // Runs after an empty or failed load too, which puts the count back to 0.
    SayiYaz();
}

// The five loaders differ only in the filter they pass on; as methods without arguments they can
// be connected directly to the buttons.
void SmsGonder::GecerliNumarasiOlanTumCariler() { Yukle(SmsYukleyici::TumCariler); }
void SmsGonder::GecerliNumarasiOlanTumBorclular() { Yukle(SmsYukleyici::TumBorclular); }
void SmsGonder::GecerliNumarasiOlanTumAlacaklilar() { Yukle(SmsYukleyici::TumAlacaklilar); }
void SmsGonder::BugunDoganlar() { Yukle(SmsYukleyici::BugunDoganlar); }
void SmsGonder::BugunRandevusuOlanlar() { Yukle(SmsYukleyici::BugunRandevusuOlanlar); }

// Appends the number as given, without checking its form or looking for duplicates: the same
// number twice makes two recipients. The first row is selected only when nothing is, so adding
// does not disturb the user's selection.
void SmsGonder::AliciEkle(const QString &numara, const QString &ad, const QString &bakiye) {
    ListView4->Ekle(ListeSatiri({numara, ad, bakiye}));
    if (ListView4->SeciliSatir() < 0) ListView4->SeciliSatiriYap(0);
}

void SmsGonder::SayiYaz() { Label38->setText(QString::number(ListView4->SatirSayisi())); }

void SmsGonder::TekAliciAktar(const QString &numara, const QString &ad, const QString &bakiye, Pencere *acan) {
    // Only an empty number is turned away here, and before any window is fetched.
    if (numara.isEmpty()) {
        Servis::Mesaj(QStringLiteral("ÜYENİN CEP TELEFONU GİRİLMEMİŞ!"), QStringLiteral("BİLGİ"), Servis::Simge::Dur);
        return;
    }
    // The recipient goes into the window that Pencereler hands out, after the rows it already
    // holds.
    SmsGonder *f = Pencereler::Pencere<SmsGonder>();
    f->AliciEkle(numara, ad, bakiye);
    SutunlariSigdir(f->ListView4);
    // The opening window is optional; without one the composer is shown as a modal window.
    if (acan)
        acan->PencereAc(f);
    else
        Servis::ModalGoster(f);
}

void SmsGonder::SeciliyiCikart() {
    // Counted before the removal; the choice of the next row below relies on this older count.
    const int n = ListView4->SatirSayisi();
    if (n == 0) {
        Servis::Mesaj(QStringLiteral("LİSTEDEN ÇIKARTILACAK NUMARA YOK!"), QStringLiteral("NUMARA YOK."),
                      Servis::Simge::Bilgi);
        return;
    }
    // Only a row the user chose goes.
    const int satir = ListView4->SeciliSatir();
    if (satir < 0) return;
    ListView4->Sil(satir);
    // Selects the row that moved up into the gap, or the new last row when the last one went. Of 5
    // rows, removing row 1 selects min(1, 3) = 1 and removing row 4 selects min(4, 3) = 3. If the
    // only row went, nothing is left to select.
    if (n > 1) ListView4->SeciliSatiriYap(std::min(satir, n - 2));
    SayiYaz();
}

void SmsGonder::YerTutucuDegisti(const QString &yerTutucu, bool isaretli) {
    Text2->setPlainText(YerTutucuIsaretle(Text2->toPlainText(), yerTutucu, isaretli));
    // setPlainText puts the cursor back at the start, so it is moved to the end for the user to go
    // on typing.
    Text2->moveCursor(QTextCursor::End);
    Text2->setFocus();
}

// Copies the rows into plain values, in list order, so the worker never has to touch the widget.
// The last field is left empty because the columns do not hold it.
QList<SmsAlici> SmsGonder::Alicilar() const {
    QList<SmsAlici> l;
    const int n = ListView4->SatirSayisi();
    l.reserve(n);
    for (int r = 0; r < n; ++r) l.append({ListView4->Metin(r, 0), ListView4->Metin(r, 1), ListView4->Metin(r, 2), {}});
    return l;
}

// ---- sending --------------------------------------------------------------------------

void SmsGonder::Gonder() {
    // A second call during a send returns without a message.
    if (Gonderiyor()) return;
    // Only a completely empty text is refused; one made of blanks counts as a message. The text is
    // checked before the list, so with both empty the user hears about the text first.
    if (Text2->toPlainText().isEmpty()) {
        Servis::Mesaj(QStringLiteral("GÖNDERİLECEK MESAJ YOK!"), QStringLiteral("MESAJ YOK"), Servis::Simge::Dur);
        Text2->setFocus();
        return;
    }
    if (ListView4->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("MESAJ GÖNDERİLECEK NUMARA YOK!"), QStringLiteral("NUMARA YOK"),
                      Servis::Simge::Dur);
        return;
    }
    if (Option1->isChecked()) {
        if (Servis::Soru(QStringLiteral("MOBİLDEV İLE MESAJ GÖNDERİMİNİ ONAYLIYOR MUSUNUZ?."))) MobildevSmsGonder();
    } else if (Option2->isChecked()) {
        if (Servis::Soru(QStringLiteral("MUTLUCELL İLE MESAJ GÖNDERİMİNİ ONAYLIYOR MUSUNUZ?."))) TopluSmsGonder();
    }
}

void SmsGonder::MobildevSmsGonder() {
    // The account and the settings are read here; only the requests run on the worker.
    SmsHesap hesap;
    if (!Servis::Veri([&] { hesap = SmsHesapOku(SmsSaglayici::Mobildev); })) return;
    // Created on the first send and kept for later ones. The worker gets only a bare pointer to
    // it, which stays valid because the destructor waits for the worker before the members are
    // destroyed.
    if (!gonderici_) gonderici_ = std::make_unique<MobildevGonderici>();
    // The captures are evaluated now, on the window's thread, so the worker gets its own copies of
    // the recipients and the text. Qt widgets may not be read from another thread.
    ArkadaGonder(
        [g = gonderici_.get(), hesap, alicilar = Alicilar(), mesaj = Text2->toPlainText(),
         ayarlar = SmsAyarlari::Oku()] { return MobildevSms::SmsGonder(*g, hesap, alicilar, mesaj, ayarlar); },
        [this](const SmsSonuc &sonuc) {
            // The provider's reply, whatever it says.
            if (sonuc.gonderildi) Text3->setText(sonuc.yanit);
            SonucGoster(sonuc);
        });
}

void SmsGonder::TopluSmsGonder() {
    SmsHesap hesap;
    if (!Servis::Veri([&] { hesap = SmsHesapOku(SmsSaglayici::MutluCell); })) return;
    // Takes the same copies as the other provider's send, but needs no sender object kept in this
    // window, and the reply is not written to Text3.
    ArkadaGonder(
        [hesap, alicilar = Alicilar(), mesaj = Text2->toPlainText(), ayarlar = SmsAyarlari::Oku()] {
            return MutluCellSms::TopluSmsGonder(hesap, alicilar, mesaj, ayarlar);
        },
        [this](const SmsSonuc &sonuc) { SonucGoster(sonuc); });
}

// gonder runs on the worker thread and must not touch widgets; bitti runs afterwards on the
// window's thread and may. A failure has to come back inside the SmsSonuc, because an exception
// that leaves a QThread's function ends the program.
void SmsGonder::ArkadaGonder(std::function<SmsSonuc()> gonder, std::function<void(const SmsSonuc &)> bitti) {
    // The window keeps painting but takes no input, so a send cannot be
    // started twice, nor the list changed, nor the window closed under it.
    setEnabled(false);
    // Qt stacks override cursors, so this call needs exactly one restore: the finished handler
    // does it, or the destructor if the window goes first.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Shared by the worker and the finished handler, so it lives until both are through with it.
    // The worker writes it before finished is emitted and the handler reads it after, so no lock
    // is needed.
    auto sonuc = std::make_shared<SmsSonuc>();
    is_ = QThread::create([gonder = std::move(gonder), sonuc] { *sonuc = gonder(); });
    is_->setParent(this);
    // Passing this as the context makes Qt queue the handler to the window's thread, although the
    // signal is emitted from the worker.
    connect(is_, &QThread::finished, this, [this, sonuc, bitti = std::move(bitti)] {
        // The handler is still serving this thread object's own signal, so the object is deleted
        // later, from the event loop.
        is_->deleteLater();
        is_ = nullptr;
        QApplication::restoreOverrideCursor();
        // Cursor and window are restored before bitti runs, because bitti shows a message and the
        // user should not meet it with a busy cursor over a disabled window.
        setEnabled(true);
        bitti(*sonuc);
    });
    // Started only after the connection is made, so even a send that ends at once is noticed.
    is_->start();
}

// A success shows one fixed text whichever provider was used; a failure shows the text the send
// put into the result.
void SmsGonder::SonucGoster(const SmsSonuc &sonuc) {
    if (sonuc.basarili)
        Servis::Mesaj(SmsBasariMesaji, QStringLiteral("İŞLEM TAMAM"), Servis::Simge::Bilgi);
    else
        Servis::Mesaj(sonuc.hataMetni, QStringLiteral("UYARI"), Servis::Simge::Dur);
}
