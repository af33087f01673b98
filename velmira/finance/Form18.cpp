/*
 * Builds the edit window for one expense and saves its boxes to the expense selected in Form16
 * when the save runs. Button1_Click checks the amount and hands over to BilgiDuzenle, which takes
 * the key from Form16's list, updates the expense, has Form16 rebuild its list and total, and
 * closes. The date travels as the picker's value, or as the stored text in saklananTarih_ while
 * the picker cannot show it. No key is kept here, so the save depends on Form16 and its selected
 * row.
 */
#include "Form18.h"

#include "FinansOrtak.h"
#include "Form16.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Bicim.h"
#include "finance/cekirdek/Finans.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

Form18::Form18() {
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("GİDER BİLGİ DÜZENLEME FORMU"));
    KapanirkenHareketYaz(true);

    Label1 = Yap(new QLabel(QStringLiteral("GİDER BİLGİLERİNİ GİRİNİZ")), "Label1");
    QFont kalin = Label1->font();
    kalin.setBold(true);
    Label1->setFont(kalin);
    Label1->setAlignment(Qt::AlignCenter);
    Combo1 = Yap(new QComboBox, "Combo1");
    Combo1->setMinimumWidth(240);
    Text2 = Yap(new QLineEdit, "Text2");
    Text2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TutarKutusuKur(Text2);
    Text3 = Yap(new QPlainTextEdit, "Text3");
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next box; otherwise it would be typed into the text as a tab character.
    Text3->setTabChangesFocus(true);
    Text3->setFixedHeight(80);
    DTPicker1 = Yap(new QDateTimeEdit, "DTPicker1");
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    Button1 = Yap(new QPushButton(QStringLiteral("KAYDET -F2-")), "Button1");
    Button2 = Yap(new QPushButton(QStringLiteral("VAZGEÇ -ESC-")), "Button2");
    for (QPushButton *b : {Button1, Button2})
        b->setAutoDefault(false);
    // Entering a box selects its whole text.
    Text2->installEventFilter(this);
    Text3->installEventFilter(this);

    auto *izgara = new QGridLayout;
    izgara->addWidget(new QLabel(QStringLiteral("GİDERİ YAPAN / GİDER TÜRÜ"), this), 0, 0);
    izgara->addWidget(Combo1, 0, 1);
    izgara->addWidget(new QLabel(QStringLiteral("GİDER TUTARI"), this), 1, 0);
    izgara->addWidget(Text2, 1, 1);
    izgara->addWidget(new QLabel(QStringLiteral("AÇIKLAMALAR"), this), 2, 0, Qt::AlignTop);
    izgara->addWidget(Text3, 2, 1);
    izgara->addWidget(new QLabel(QStringLiteral("İŞLEM TARİHİ"), this), 3, 0);
    izgara->addWidget(DTPicker1, 3, 1);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    auto *d = new QVBoxLayout(this);
    d->addWidget(Label1);
    d->addLayout(izgara);
    d->addLayout(dugmeler);

    IptalDugmesi(Button2);
    TusBagla(Qt::Key_F2, Button1);
    connect(Button1, &QPushButton::clicked, this, &Form18::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);

    // Picking a date replaces a stored date that the picker could not show.
    connect(DTPicker1, &QDateTimeEdit::dateTimeChanged, this, [this] { saklananTarih_.clear(); });

    GIDKATYukle();
}

void Form18::TarihYaz(const QString &saklanan) {
    const QDateTime an = Bicim::TarihOku(saklanan);
    if (an.isValid())
        DTPicker1->setDateTime(an);
    // Has to follow setDateTime, whose change signal clears saklananTarih_. It also drops a text
    // left by an earlier call when the picker already holds the same moment and emits no signal.
    // For an unreadable text the picker stays as it was.
    saklananTarih_ = an.isValid() ? QString() : saklanan;
}

bool Form18::eventFilter(QObject *nesne, QEvent *olay) {
    // After the focus change has placed the cursor.
    if (olay->type() == QEvent::FocusIn) {
        if (nesne == Text2)
            QTimer::singleShot(0, Text2, &QLineEdit::selectAll);
        else if (nesne == Text3)
            QTimer::singleShot(0, Text3, &QPlainTextEdit::selectAll);
    }
    // The selection is only queued above; the event itself goes on to the base filter, whose
    // result decides whether the box still receives it.
    return Pencere::eventFilter(nesne, olay);
}

void Form18::GIDKATYukle() {
    // A table that cannot be read says so; the names read before stay offered.
    QStringList adlar;
    Servis::Veri([&] {
        Finans::GiderTurleri().Gez(TanimTablosu::Sira::Tablo,
                                   [&](const Satir &s) { adlar << s[Finans::GiderTurleri().AdSutunu()]; });
    });
    SecimleriDoldur(Combo1, adlar, false);
}

void Form18::Button1_Click() {
    if (Text2->text().isEmpty()) {
        Servis::Mesaj(QStringLiteral("TUTAR KISMINI BOŞ BIRAKTINIZ."), QStringLiteral("UYARI."),
                      Servis::Simge::Bilgi);
        Text2->setFocus();
        return;
    }
    if (!FinansOrtak::GiderTutari(Text2))
        return;
    BilgiDuzenle();
}

void Form18::BilgiDuzenle() {
    // The expense is the one of the expense window's selected row at this moment.
    Form16 *sahip = Pencereler::VarsaPencere<Form16>();
    // Without Form16, or with an empty list, satir is -1 and the key stays empty, so the update is
    // skipped, degisen stays 0 and the not-found message appears.
    const int satir = sahip ? sahip->IslemSatiri() : -1;
    const QString anahtar = satir >= 0 ? sahip->ListView1->Etiket(satir).toString() : QString();
    // BilgiDuzenle is public and can run without the checks of Button1_Click, so the amount is
    // tested here too.
    const auto tutar = Finans::TutarSakla(Text2->text());
    if (!tutar)
        return;
    int degisen = 0;
    // An empty key is not a failed access: && stops there and the flow goes on to the check of
    // degisen. When Servis::Veri returns false the method ends, with the window open and the input
    // still in its boxes.
    if (!anahtar.isEmpty() &&
        !Servis::Veri([&] {
            degisen = Finans::GiderGuncelle(anahtar, Combo1->currentText(), *tutar, Text3->toPlainText(),
                                            saklananTarih_.isEmpty() ? Finans::GiderTarihi(DTPicker1->dateTime())
                                                                     : saklananTarih_);
        }))
        return;
    if (degisen == 0) {
        // Nothing was saved (the expense was deleted meanwhile): no success is reported.
        Servis::Mesaj(QStringLiteral("GÜNCELLENECEK GİDER BULUNAMADI."), QStringLiteral("UYARI"),
                      Servis::Simge::Dur);
        return;
    }
    // A non-zero degisen needs a key, and a key is read only through sahip, so sahip is not null
    // here. The list is rebuilt first because ToPLa writes the total of that list.
    sahip->GiderYukle();
    sahip->ToPLa();
    Servis::Mesaj(QStringLiteral("GİDER BİLGİLERİ GÜNCELLENMİŞTİR."), QStringLiteral("GÜNCELLENDİ"),
                  Servis::Simge::Bilgi);
    close();
}
