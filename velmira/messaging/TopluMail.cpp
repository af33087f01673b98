/*
 * Builds the bulk e-mail window, keeps its recipient and attachment lists, and passes one message
 * for the whole list to the mail code. The constructor creates the controls and the editor first,
 * because filling the toolbars and connecting the signals both use widgets made there. The
 * loaders, AdresEkle and the double click change the recipient list, and Gonder gathers it with
 * the subject, the editor's HTML and the attachments once the user has confirmed. The flag
 * gonderiliyor_ is set for the length of the send and ties Gonder to Kapaniyor, so that neither a
 * second send nor a close goes through meanwhile.
 */
#include "TopluMail.h"
#include "Oturum.h"

#include "Araclar.h"
#include "DHTMLEdit.h"
#include "Form44.h"
#include "Form80.h"
#include "ListView.h"
#include "ListeCiftTiklama.h"
#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Veritabani.h"
#include "messaging/cekirdek/MailAlicilari.h"
#include "messaging/cekirdek/MailGonderimi.h"
#include "messaging/cekirdek/MailModule.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The window's size rule is given in twips (1/1440 inch).
int Twip(const QWidget *w, int twip) {
    // Widths use the vertical DPI as well, so a twip has one length in both directions. At 96 DPI,
    // 100 twips give 6.67, rounded to 7 pixels, 200 give 13 and 5000 give 333. The 1440.0 keeps
    // the division in floating point; an integer division would cut the fraction before qRound
    // sees it.
    return qRound(twip * w->logicalDpiY() / 1440.0);
}

} // namespace

TopluMail::TopluMail() {
    setObjectName(QStringLiteral("TopluMail"));
    setWindowTitle(QStringLiteral("Durnava - Toplu E-Posta Gönderici"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    KapanirkenHareketYaz(true);
    KontrolleriKur();
    AraclariKur();
    OlaylariBagla();
    // The 420 is in pixels, unlike the twips beside it. At 96 DPI the upper block is 1000 by 326,
    // so the window asks for 1013 by 746, and resizeEvent works out an editor of 1000 by 413 from
    // that.
    resize(ust_->width() + Twip(this, 200), ust_->height() + 420);
}

// Must run before AraclariKur and OlaylariBagla: it creates the three empty toolbars, the editor
// and the buttons they work on. The controls get ust_ as their parent, so Qt deletes them with it
// and the plain member pointers need no delete.
void TopluMail::KontrolleriKur() {
    ust_ = new QWidget(this);
    ust_->setObjectName(QStringLiteral("ust"));

    auto etiket = [this](const char *ad, const QString &metin) {
        auto *l = new QLabel(metin, ust_);
        l->setObjectName(QLatin1String(ad));
        return l;
    };
    auto dugme = [this](const char *ad, const QString &metin, const QString &ipucu = {}) {
        auto *b = new QPushButton(metin, ust_);
        b->setObjectName(QLatin1String(ad));
        b->setToolTip(ipucu);
        // In a dialog Qt lets an auto-default button answer the Enter key. With it off, Enter
        // typed in the subject line does not press one of these buttons.
        b->setAutoDefault(false);
        return b;
    };

    Label2 = etiket("Label2", QStringLiteral("KONU:"));
    Text2 = new QLineEdit(ust_);
    Text2->setObjectName(QStringLiteral("Text2"));
    Label1 = etiket("Label1", QStringLiteral("KİME:"));
    ListView2 = new ListView(ust_);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->Basliklar({QStringLiteral("ADRESLER")});
    Label3 = etiket("Label3", QStringLiteral("TOPLAM:"));
    Label4 = etiket("Label4", QStringLiteral("0"));
    // A QFont is a value, so the bold setting reaches the labels only through the setFont calls
    // below.
    QFont kalin = Label4->font();
    kalin.setBold(true);
    Label3->setFont(kalin);
    Label4->setFont(kalin);
    Label40 = etiket("Label40",
                     QStringLiteral("Bu liste E-posta adresi doğru girilmiş üyelerin listesidir. Kayıtlı "
                                    "üye listesinden farklı görüntülenebilir."));
    Label40->setWordWrap(true);
    QFont kucuk = Label40->font();
    // Scaled from the current font, not set to a fixed size, so the note follows the application's
    // font: 10 points become 8.5.
    kucuk.setPointSizeF(kucuk.pointSizeF() * 0.85);
    Label40->setFont(kucuk);

    Command1 = dugme("Command1", QStringLiteral("E-Postayı Gönder"));
    Command1->setMinimumHeight(40);
    QFont gonder = Command1->font();
    gonder.setBold(true);
    Command1->setFont(gonder);
    Button7 = dugme("Button7", QStringLiteral("Borçlu Üyelere"));
    Button3 = dugme("Button3", QStringLiteral("Tüm Üyelere"));
    Button8 =
        dugme("Button8", QStringLiteral("Bgn. Doğanlar"), QStringLiteral("BUGÜN DOĞAN ÜYELERİ LİSTELER"));
    Button5 =
        dugme("Button5", QStringLiteral("Listeden Seç"), QStringLiteral("ÜYE LİSTESİNDEN SEÇEREK AKTARIN"));
    Button4 = dugme("Button4", QStringLiteral("E-Posta Ayarları"),
                    QStringLiteral("SERVER AYARLARINIZ BURADAN YAPABİLİRSİNİZ."));
    Button1 = dugme("Button1", QStringLiteral("Dosya Ekle"));
    Button2 = dugme("Button2", QStringLiteral("Dosyayı Sil"));
    Button6 = dugme("Button6", QStringLiteral("Kapat"));
    IptalDugmesi(Button6);

    ListView1 = new ListView(ust_);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->Basliklar({QStringLiteral("Dosya Yolu")});

    // Left: subject and recipients; middle: the loaders; right: the
    // attachments and the send.
    auto *sol = new QGridLayout;
    sol->addWidget(Label2, 0, 0);
    sol->addWidget(Text2, 0, 1, 1, 3);
    sol->addWidget(Label1, 1, 0, Qt::AlignTop);
    sol->addWidget(ListView2, 1, 1, 1, 3);
    sol->addWidget(Label3, 2, 1);
    sol->addWidget(Label4, 2, 2);
    // The empty column 3 takes the spare width, which keeps the count in column 2 close to its
    // caption in column 1.
    sol->setColumnStretch(3, 1);
    sol->addWidget(Label40, 3, 1, 1, 3);
    auto *orta = new QVBoxLayout;
    for (QPushButton *b : {Button7, Button3, Button8, Button5}) {
        b->setMinimumWidth(140);
        orta->addWidget(b);
    }
    // The stretch pushes the settings button to the bottom, apart from the buttons that fill the
    // list.
    orta->addStretch();
    orta->addWidget(Button4);
    auto *sag = new QGridLayout;
    sag->addWidget(ListView1, 0, 0, 1, 2);
    sag->addWidget(Button1, 1, 0);
    sag->addWidget(Button2, 1, 1);
    sag->addWidget(Command1, 2, 0, 1, 2);
    sag->addWidget(Button6, 3, 0, 1, 2);
    sag->setRowStretch(0, 1);

    auto *satir = new QHBoxLayout;
    // The middle column has stretch 0 and keeps its natural width; the two sides share the rest 5
    // to 4.
    satir->addLayout(sol, 5);
    satir->addLayout(orta, 0);
    satir->addLayout(sag, 4);

    Toolbar1 = new QToolBar(ust_);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar2 = new QToolBar(ust_);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar3 = new QToolBar(ust_);
    Toolbar3->setObjectName(QStringLiteral("Toolbar3"));
    for (QToolBar *t : {Toolbar1, Toolbar2, Toolbar3})
        t->setIconSize(QSize(20, 20));
    auto *araclar2 = new QHBoxLayout;
    araclar2->addWidget(Toolbar2);
    araclar2->addWidget(Toolbar3);
    araclar2->addStretch();

    auto *duzen = new QVBoxLayout(ust_);
    duzen->setContentsMargins(Twip(this, 100), 6, Twip(this, 100), 0);
    duzen->addLayout(satir, 1);
    duzen->addWidget(Toolbar1);
    duzen->addLayout(araclar2);

    // The editor fills what the window has below the other controls
    // (resizeEvent); the other controls keep their places.
    ust_->setGeometry(0, 0, 1000, Twip(this, 5000) - Twip(this, 100));

    DHTMLEdit1 = new DHTMLEdit(this);
    DHTMLEdit1->setObjectName(QStringLiteral("DHTMLEdit1"));
    // The position set here is final, since resizeEvent changes the size alone; 1000 by 400 is
    // just a starting size. The top edge is the bottom of ust_, so the editor begins where the
    // toolbars end.
    DHTMLEdit1->setGeometry(Twip(this, 100), ust_->height(), 1000, 400);
}

void TopluMail::OlaylariBagla() {
    connect(Button7, &QPushButton::clicked, this, &TopluMail::GecerliMailiOlanTumBorclular);
    connect(Button3, &QPushButton::clicked, this, &TopluMail::GecerliMailiOlanlar);
    connect(Button8, &QPushButton::clicked, this, &TopluMail::BugunDoganlar);
    connect(Button5, &QPushButton::clicked, this, [] { Servis::ModalGoster(Pencereler::Pencere<Form80>()); });
    connect(Button4, &QPushButton::clicked, this, [] { Servis::ModalGoster(Pencereler::Pencere<Form44>()); });
    connect(Button1, &QPushButton::clicked, this, &TopluMail::DosyaEkle);
    connect(Button2, &QPushButton::clicked, this, &TopluMail::DosyaSil);
    connect(Button6, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, &TopluMail::Gonder);
    CiftTiklamaBagla(ListView2, [this](int satir) { AliciCiftTiklandi(satir); });
}

void TopluMail::resizeEvent(QResizeEvent *olay) {
    Pencere::resizeEvent(olay);
    // The editor follows the window: its width less 200 twips, its height
    // less 5000 twips; a size that would be negative is left as it was.
    const int genislik = width() - Twip(this, 200);
    // The 5000 twips are the height of ust_ plus a bottom margin of 100 twips. At 96 DPI a window
    // 746 high leaves 413 for the editor; one 300 high would give -33, so the old height stays.
    const int yukseklik = height() - Twip(this, 5000);
    DHTMLEdit1->resize(genislik >= 0 ? genislik : DHTMLEdit1->width(),
                       yukseklik >= 0 ? yukseklik : DHTMLEdit1->height());
}

// False means the close must not go on. Disabling the window in Gonder stops mouse and keyboard
// input, but not a close() called from code, so the flag is needed too.
bool TopluMail::Kapaniyor() {
    // A send in progress owns the window until the server has answered.
    return !gonderiliyor_;
}

// ---- recipients ---------------------------------------------------------------

void TopluMail::AliciYukle(MailYukleyici yukleyici) {
    // The old rows go before the read starts, so recipients of an earlier loader cannot mix with
    // the new ones.
    ListView2->Temizle();
    // A failure is told; the addresses read before it are listed.
    QStringList adresler;
    // The lambda fills adresler by reference, which is why addresses read before a failure are
    // still there afterwards.
    Servis::Veri([&] { MailAlicilariYukle(yukleyici, adresler); });
    QList<ListeSatiri> satirlar;
    satirlar.reserve(adresler.size());
    for (const QString &a : std::as_const(adresler))
        satirlar.append(ListeSatiri({a}));
    ListView2->Doldur(std::move(satirlar));
    SutunlariSigdir(ListView2);
    // Counted from the list itself, because satirlar has been moved from and its size no longer
    // means anything.
    Label4->setText(QString::number(ListView2->SatirSayisi()));
}

// The three loaders differ just in the enum value that chooses whom to read; AliciYukle does the
// rest for them alike.
void TopluMail::GecerliMailiOlanTumBorclular() {
    AliciYukle(MailYukleyici::TumBorclular);
}

void TopluMail::GecerliMailiOlanlar() {
    AliciYukle(MailYukleyici::TumUyeler);
}

void TopluMail::BugunDoganlar() {
    AliciYukle(MailYukleyici::BugunDoganlar);
}

// With `sayiyiYaz` false the label can read 0 while the list holds a row. Sending still works,
// because Gonder asks the list for its row count and never reads the label.
void TopluMail::AdresEkle(const QString &adres, bool sayiyiYaz) {
    ListView2->Ekle(ListeSatiri({adres}));
    SutunlariSigdir(ListView2);
    if (sayiyiYaz)
        Label4->setText(QString::number(ListView2->SatirSayisi()));
}

// The empty list is tested before the row number, so a double click there gives the message even
// when the row is negative. In a filled list a negative row is ignored silently.
void TopluMail::AliciCiftTiklandi(int satir) {
    if (ListView2->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("LİSTEDEN ÇIKARTILACAK E-POSTA ADRESİ YOK!"), QStringLiteral("UYARI!"),
                      Servis::Simge::Bilgi);
        return;
    }
    // Only the row the user double-clicked goes.
    if (satir < 0)
        return;
    ListView2->Sil(satir);
    Label4->setText(QString::number(ListView2->SatirSayisi()));
}

// ---- attachments ----------------------------------------------------------------

void TopluMail::DosyaEkle() {
    const QString yol = DosyaSec();
    // An empty path means no file was chosen. Otherwise the path itself is what the list keeps,
    // and Gonder passes these paths on as the attachments.
    if (yol.isEmpty())
        return;
    ListView1->Ekle(ListeSatiri({yol}));
    SutunlariSigdir(ListView1);
}

void TopluMail::DosyaSil() {
    const int satir = ListView1->SeciliSatir();
    if (ListView1->SatirSayisi() == 0 || satir < 0)
        return;
    ListView1->Sil(satir);
    SutunlariSigdir(ListView1);
}

// ---- sending ---------------------------------------------------------------------

void TopluMail::Gonder() {
    // The wait below lets the window keep painting, so this method could be entered again before
    // the first call returns; the flag turns that second call away.
    if (gonderiliyor_)
        return;
    if (Text2->text().isEmpty()) {
        Servis::Mesaj(QStringLiteral("E-POSTA KONUSU GİRMEDİNİZ."), QStringLiteral("KONU BOŞ"),
                      Servis::Simge::Bilgi);
        Text2->setFocus();
        return;
    }
    if (ListView2->SatirSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("LİSTENİZ BOŞ GÖRÜNÜYOR."), QStringLiteral("LİSTE BOŞ"),
                      Servis::Simge::Bilgi);
        return;
    }
    if (!Servis::Soru(QStringLiteral("E-POSTAYI GÖNDERMEK İSTİYOR MUSUNUZ?")))
        return;

    const std::optional<MailHesabi> hesap = EpostaHesabiOku();
    // Without an account the send ends here, before the window is disabled, so there is nothing to
    // restore.
    if (!hesap)
        return;
    // Everything the send needs is copied into one value before the wait begins. Column 0 holds
    // the address in one list and the file path in the other.
    TopluMailIcerigi icerik;
    icerik.konu = Text2->text();
    icerik.html = DHTMLEdit1->DocumentHTML();
    icerik.alicilar = ListView2->SutunMetinleri(0);
    icerik.ekler = ListView1->SutunMetinleri(0);
    icerik.eklenenResimler = DHTMLEdit1->EklenenResimler();

    // The window keeps painting while the server works, but takes no click,
    // key or close until it has answered: one click sends one message.
    gonderiliyor_ = true;
    setEnabled(false);
    setCursor(Qt::WaitCursor);
    const int basari = TopluMailGonderBeklerken(*hesap, Oturum::FirmaAdi(), icerik);
    // Undone whatever the result, and before any message is shown, so the user returns to a usable
    // window. The subject, text and lists are left as they were, ready for another try.
    unsetCursor();
    setEnabled(true);
    gonderiliyor_ = false;

    if (basari == 1) {
        Servis::Mesaj(QStringLiteral("E-POSTA BAŞARIYLA GÖNDERİLDİ"), {}, Servis::Simge::Bilgi);
        return;
    }
    // Any result but 1 counts as a failure and gives two messages: the mail module's own error
    // text first, then general advice on what to check.
    Servis::Mesaj(MailModule::HataMesaji(), {}, Servis::Simge::Dur);
    Servis::Mesaj(
        QStringLiteral("E-POSTA GÖNDERİMİ SIRASINDA HATALAR OLUŞTU. İNTERNETİNİZİ, E-POSTA ADRESLERİNİZİ "
                       "VE E-POSTA AYARLARINIZI KONTROL EDİN!"),
        {}, Servis::Simge::Dur);
}
