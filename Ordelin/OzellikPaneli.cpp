/*
 * Builds a form of editors for the one selected object and carries each edit back to the document.
 * Goster either refreshes the present form or replaces it. For a new form EditorEkle makes the
 * widgets of each property, ties their signals to Uygula and stores a closure that can fill them.
 * Guncelle runs those closures with values read from the object, and Uygula hands a user's value
 * to the document, putting the old one back when it is refused. The flag kuruluyor_ is shared by
 * all of them: while it is set, signals from the editors are ignored, so filling a form is not
 * taken for an edit.
 */
#include "OzellikPaneli.h"
#include "Iletiler.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using Ordelin::Ozellik;
using Ordelin::Tur;

namespace {

// A text of several lines that is taken when the user leaves it (Tab moves on).
class MetinKutusu : public QPlainTextEdit {
    Q_OBJECT
  public:
    using QPlainTextEdit::QPlainTextEdit;

  signals:
    // QPlainTextEdit has no editingFinished signal as QLineEdit does; this one stands in for it.
    // It is sent at every loss of focus, whether or not the text was changed.
    void Birakildi();

  protected:
    void focusOutEvent(QFocusEvent *olay) override {
        QPlainTextEdit::focusOutEvent(olay);
        emit Birakildi();
    }
};

} // namespace

OzellikPaneli::OzellikPaneli(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("OzellikPaneli"));
    auto *dizi = new QVBoxLayout(this);
    baslik_ = new QLabel(this);
    baslik_->setObjectName(QStringLiteral("PanelBasligi"));
    baslik_->setWordWrap(true);
    QFont kalin = baslik_->font();
    kalin.setBold(true);
    baslik_->setFont(kalin);
    dizi->addWidget(baslik_);
    // Goster inserts the form at index 1, between the title and this stretch, so the stretch takes
    // the spare height and the form stays at the top.
    dizi->addStretch();
    Goster(nullptr, {});
}

// Takes the form away and forgets the object. With nesne_ null, Guncelle and Uygula return at
// once, so a late call does no harm. belge_ and ad_ keep their values; Goster sets them anew.
void OzellikPaneli::Temizle() {
    if (icerik_) {
        // Editors being removed take nothing more into the template. They go
        // once control is back in the event loop: the editor whose change
        // brought the panel here may still be inside its own signal.
        for (QWidget *w : icerik_->findChildren<QWidget *>())
            w->blockSignals(true);
        // Hiding can take the focus from an editor, which would then send its text to Uygula while
        // nesne_ is still set. The signals must therefore be blocked before this.
        icerik_->hide();
        icerik_->setParent(nullptr);
        icerik_->deleteLater();
    }
    icerik_ = nullptr;
    form_ = nullptr;
    // The closures in here hold bare pointers to the removed widgets, so they go together with the
    // form.
    editorler_.clear();
    nesne_ = nullptr;
}

// Only a selection of exactly one object gets a form; none, several or a null document leave just
// the title, or an empty one. nesne_ is kept as a bare pointer and read again by Guncelle, so this
// must be called with the new selection once the object leaves the template.
void OzellikPaneli::Goster(Ordelin::Belge *belge, const std::vector<rapor::Object *> &secili) {
    rapor::Object *yeni = secili.size() == 1 ? secili.front() : nullptr;
    // The same object under the same name keeps its editors (and the text
    // being typed); a new name may bring or lift the program's protection.
    if (belge && belge == belge_ && yeni && yeni == nesne_ && yeni->name == ad_) {
        Guncelle();
        return;
    }
    Temizle();
    belge_ = belge;
    if (!belge || secili.empty()) {
        baslik_->setText(belge ? QStringLiteral("Bir nesne seçin.") : QString());
        return;
    }
    if (!yeni) {
        baslik_->setText(QStringLiteral("%1 nesne seçili.").arg(secili.size()));
        return;
    }
    nesne_ = yeni;
    ad_ = yeni->name;
    icerik_ = new QWidget(this);
    icerik_->setObjectName(QStringLiteral("Ozellikler"));
    form_ = new QFormLayout(icerik_);
    form_->setContentsMargins(0, 0, 0, 0);
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, icerik_);
    // Nothing the editors signal while they are being made may reach the document.
    kuruluyor_ = true;
    for (const auto &b : Ordelin::Ozellikleri(*nesne_))
        EditorEkle(b);
    kuruluyor_ = false;
    // Shown at once, not when the layout next gets to it: an editor can take
    // the focus as soon as the object is selected.
    icerik_->show();
    Guncelle();
}

// Makes the row for one property. Kinds that are a single widget under a plain label leave the
// switch by break and share the lines at the end; kinds that need a row of their own add it
// themselves and return.
void OzellikPaneli::EditorEkle(const Ordelin::OzellikBilgisi &bilgi) {
    // Copied because the lambdas below live as long as the widgets, while the reference bilgi need
    // not outlive this call.
    const Ozellik o = bilgi.ozellik;
    const QString ad = QLatin1String(bilgi.ad);
    const QString baslik = QString::fromUtf8(bilgi.baslik);
    std::function<void(const QVariant &)> goster;
    QWidget *editor = nullptr;

    switch (bilgi.tur) {
    case Tur::Metin: {
        auto *kutu = new QLineEdit(icerik_);
        connect(kutu, &QLineEdit::editingFinished, this, [this, kutu, o] { Uygula(o, kutu->text()); });
        goster = [kutu](const QVariant &v) { kutu->setText(v.toString()); };
        editor = kutu;
        // The name has its own path because the reason for its protection goes in a row beneath
        // it. The reason is asked for only once, here, which is why Goster builds a new form when
        // the name changes.
        if (o == Ozellik::Ad) {
            const QString neden = belge_->KorumaNedeni(*nesne_);
            kutu->setReadOnly(!neden.isEmpty());
            form_->addRow(baslik, kutu);
            kutu->setObjectName(ad);
            if (!neden.isEmpty()) {
                auto *not_ = new QLabel(neden, icerik_);
                not_->setObjectName(QStringLiteral("AdNotu"));
                not_->setWordWrap(true);
                not_->setStyleSheet(QStringLiteral("color: #7A4B00; background: #FFF4D6; padding: 4px;"));
                form_->addRow(not_);
            }
            editorler_.push_back({bilgi, goster});
            return;
        }
        break;
    }
    case Tur::UzunMetin: {
        auto *kutu = new MetinKutusu(icerik_);
        kutu->setTabChangesFocus(true);
        // Five lines of text and 12 pixels more: a line spacing of 16 gives 16 * 5 + 12 = 92
        // pixels.
        kutu->setFixedHeight(kutu->fontMetrics().lineSpacing() * 5 + 12);
        connect(kutu, &MetinKutusu::Birakildi, this, [this, kutu, o] { Uygula(o, kutu->toPlainText()); });
        // setPlainText moves the cursor to the start and drops the box's own undo history, so text
        // that is already the same is left alone.
        goster = [kutu](const QVariant &v) {
            if (kutu->toPlainText() != v.toString())
                kutu->setPlainText(v.toString());
        };
        editor = kutu;
        break;
    }
    case Tur::Uzunluk:
    case Tur::Punto: {
        auto *kutu = new QDoubleSpinBox(icerik_);
        kutu->setRange(bilgi.enAz, bilgi.enCok);
        // A stored 12.346 is shown as 12.35. Since values are filled in under kuruluyor_, the
        // rounded number is not written back to the object.
        kutu->setDecimals(2);
        kutu->setSingleStep(bilgi.tur == Tur::Uzunluk ? 0.1 : 0.5);
        // Without this, typing 125 would send 1, 12 and 125 as three changes. Now a typed number
        // is sent on Enter or when the box is left; the arrows still send each step.
        kutu->setKeyboardTracking(false);
        connect(kutu, &QDoubleSpinBox::valueChanged, this, [this, o](double v) { Uygula(o, v); });
        goster = [kutu](const QVariant &v) { kutu->setValue(v.toDouble()); };
        editor = kutu;
        break;
    }
    case Tur::Tamsayi: {
        auto *kutu = new QSpinBox(icerik_);
        kutu->setRange(int(bilgi.enAz), int(bilgi.enCok));
        kutu->setKeyboardTracking(false);
        connect(kutu, &QSpinBox::valueChanged, this, [this, o](int v) { Uygula(o, v); });
        goster = [kutu](const QVariant &v) { kutu->setValue(v.toInt()); };
        editor = kutu;
        break;
    }
    case Tur::Bayrak: {
        // The box carries the title itself, so the label of its row stays empty.
        auto *kutu = new QCheckBox(baslik, icerik_);
        kutu->setObjectName(ad);
        connect(kutu, &QCheckBox::toggled, this, [this, o](bool v) { Uygula(o, v); });
        editorler_.push_back({bilgi, [kutu](const QVariant &v) { kutu->setChecked(v.toBool()); }});
        form_->addRow(QString(), kutu);
        return;
    }
    case Tur::Renk: {
        editor = new QWidget(icerik_);
        auto *satir = new QHBoxLayout(editor);
        satir->setContentsMargins(0, 0, 0, 0);
        auto *kutu = new QLineEdit(editor);
        // The object name goes to the text box, not to the widget that holds the row, so the
        // shared ending cannot be used.
        kutu->setObjectName(ad);
        kutu->setToolTip(QStringLiteral("#RRGGBB ya da İngilizce adıyla (red, navy)%1")
                             .arg(bilgi.bosOlabilir ? QStringLiteral("; renksiz için “yok”") : QString()));
        auto *sec = new QToolButton(editor);
        sec->setObjectName(ad + QStringLiteral("Sec"));
        sec->setText(QStringLiteral("…"));
        satir->addWidget(kutu, 1);
        satir->addWidget(sec);
        connect(kutu, &QLineEdit::editingFinished, this, [this, kutu, o] {
            bool ok = false;
            // The ok flag decides, not the validity of the colour: an invalid colour that was read
            // with ok set is passed on to Uygula as a value.
            const QColor renk = Ordelin::RenkOku(kutu->text(), &ok);
            if (!ok) {
                Iletiler::Uyari(this, QStringLiteral("“%1” bir renk değil. #RRGGBB biçiminde (#E6E6E6) ya da "
                                                     "İngilizce adıyla (navy) yazın.")
                                          .arg(kutu->text()));
                // Puts the stored colour back in place of the unreadable text.
                Guncelle();
                return;
            }
            Uygula(o, renk);
        });
        connect(sec, &QToolButton::clicked, this, [this, kutu, o, baslik] {
            bool ok = false;
            const QColor simdiki = Ordelin::RenkOku(kutu->text(), &ok);
            // A cancelled dialog returns an invalid colour, and then nothing is changed. The
            // dialog starts from white when the text gives no valid colour.
            const QColor renk = QColorDialog::getColor(simdiki.isValid() ? simdiki : Qt::white, this, baslik);
            if (renk.isValid())
                Uygula(o, renk);
        });
        goster = [kutu](const QVariant &v) { kutu->setText(Ordelin::RenkMetni(v.value<QColor>())); };
        form_->addRow(baslik, editor);
        editorler_.push_back({bilgi, goster});
        return;
    }
    case Tur::Secim: {
        auto *kutu = new QComboBox(icerik_);
        kutu->addItems(bilgi.secenekler);
        // activated comes only from a choice by the user, not from setCurrentIndex. The index
        // itself is the property's value, so the order of secenekler carries meaning.
        connect(kutu, &QComboBox::activated, this, [this, o](int i) { Uygula(o, i); });
        goster = [kutu](const QVariant &v) { kutu->setCurrentIndex(v.toInt()); };
        editor = kutu;
        break;
    }
    case Tur::Kenarlar: {
        editor = new QWidget(icerik_);
        auto *satir = new QHBoxLayout(editor);
        satir->setContentsMargins(0, 0, 0, 0);
        // The place in this array is the bit in the value: Sol 1, Üst 2, Sağ 4, Alt 8. Changing
        // the order would change what stored values mean here.
        const std::pair<const char *, const char *> kenarlar[] = {
            {"CerceveSol", "Sol"}, {"CerceveUst", "Üst"}, {"CerceveSag", "Sağ"}, {"CerceveAlt", "Alt"}};
        std::vector<QCheckBox *> kutular;
        for (const auto &[kad, kbaslik] : kenarlar) {
            auto *k = new QCheckBox(QString::fromUtf8(kbaslik), editor);
            k->setObjectName(QLatin1String(kad));
            satir->addWidget(k);
            kutular.push_back(k);
        }
        satir->addStretch();
        for (QCheckBox *k : kutular)
            connect(k, &QCheckBox::toggled, this, [this, kutular, o] {
                // The whole value is put together again from all four boxes, whichever one was
                // ticked: Sol and Alt together give 1 | 8 = 9.
                int deger = 0;
                for (size_t i = 0; i < kutular.size(); ++i)
                    if (kutular[i]->isChecked())
                        deger |= 1 << i;
                Uygula(o, deger);
            });
        // Going from 0 to 9, the first setChecked already fires toggled with a value of 1.
        // kuruluyor_, set by Guncelle, keeps such half-filled values out of the document.
        goster = [kutular](const QVariant &v) {
            for (size_t i = 0; i < kutular.size(); ++i)
                kutular[i]->setChecked(v.toInt() & (1 << i));
        };
        form_->addRow(baslik, editor);
        editorler_.push_back({bilgi, goster});
        return;
    }
    case Tur::Resim: {
        editor = new QWidget(icerik_);
        auto *satir = new QHBoxLayout(editor);
        satir->setContentsMargins(0, 0, 0, 0);
        auto *bilgiYazisi = new QLabel(editor);
        bilgiYazisi->setObjectName(QStringLiteral("ResimBilgisi"));
        auto *yukle = new QPushButton(QStringLiteral("Yükle…"), editor);
        yukle->setObjectName(QStringLiteral("ResimYukle"));
        auto *kaldir = new QPushButton(QStringLiteral("Kaldır"), editor);
        kaldir->setObjectName(QStringLiteral("ResimKaldir"));
        satir->addWidget(bilgiYazisi, 1);
        satir->addWidget(yukle);
        satir->addWidget(kaldir);
        connect(yukle, &QPushButton::clicked, this, [this, o] {
            const QString yol = Iletiler::DosyaSec(
                this, QStringLiteral("Resim Seç"), QString(),
                QStringLiteral("Resimler (*.png *.jpg *.jpeg *.bmp *.gif);;Tüm dosyalar (*)"));
            if (yol.isEmpty())
                return;
            // The file is decoded before anything is applied, so an unreadable one leaves the
            // present picture in place.
            const QImage resim(yol);
            if (resim.isNull()) {
                Iletiler::Hata(this, QStringLiteral("Resim okunamadı: %1").arg(yol));
                return;
            }
            Uygula(o, resim);
        });
        // A null image is the value for having no picture; the closure below shows it as such and
        // turns this button off.
        connect(kaldir, &QPushButton::clicked, this, [this, o] { Uygula(o, QImage()); });
        goster = [bilgiYazisi, kaldir](const QVariant &v) {
            const QImage resim = v.value<QImage>();
            bilgiYazisi->setText(
                resim.isNull() ? QStringLiteral("yok (program yerleştirir)")
                               : QStringLiteral("%1 × %2 piksel").arg(resim.width()).arg(resim.height()));
            kaldir->setEnabled(!resim.isNull());
        };
        form_->addRow(baslik, editor);
        editorler_.push_back({bilgi, goster});
        return;
    }
    }
    // Reached by the kinds that left the switch with break: one widget, named after the property,
    // under its title.
    editor->setObjectName(ad);
    form_->addRow(baslik, editor);
    editorler_.push_back({bilgi, goster});
}

void OzellikPaneli::Guncelle() {
    if (!nesne_) {
        return;
    }
    baslik_->setText(QStringLiteral("%1: %2").arg(Ordelin::TurAdi(*nesne_), nesne_->name));
    // setValue, setChecked and the like fire the same signals as a user's edit; without the flag
    // every refresh would write the values back.
    kuruluyor_ = true;
    for (const Editor &e : editorler_)
        e.goster(Ordelin::Oku(*nesne_, e.bilgi.ozellik));
    kuruluyor_ = false;
}

// Every editor's change comes through here. It does nothing without a document and an object, or
// while the editors are being filled.
void OzellikPaneli::Uygula(Ozellik ozellik, const QVariant &deger) {
    // A message shown from here takes the focus, and the editor that loses
    // it would be taken a second time.
    if (!belge_ || !nesne_ || kuruluyor_)
        return;
    kuruluyor_ = true;
    // An empty answer means the value was taken; otherwise it is the text to show. The flag is
    // held during the call because the change may refresh the editors.
    const QString hata = belge_->OzellikDegistir(*nesne_, ozellik, deger);
    kuruluyor_ = false;
    if (!hata.isEmpty()) {
        kuruluyor_ = true;
        Iletiler::Uyari(this, hata);
        kuruluyor_ = false;
        // The editor still shows the refused value; this brings back the one the object has.
        Guncelle();
    }
}

#include "OzellikPaneli.moc"
