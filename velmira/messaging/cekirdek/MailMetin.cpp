/*
 * Checks and rewrites the text of a bulk e-mail before it reaches the SMTP client, without keeping
 * any state between calls. The picture scan returns positions in the HTML it was given, and the
 * shortening step copies that same text around them, so both need the identical string. Body and
 * header text share one iconv conversion to windows-1254 and differ in how they treat a character
 * the code page lacks: the body gets a numeric reference, a header value is encoded again as
 * UTF-8.
 */
#include "MailMetin.h"
#include "MailModule.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <iconv.h>

bool GecerliEPostaMi(const QString &adres) {
    return adres.contains(QLatin1Char('@')) && adres.contains(QLatin1Char('.'));
}

QString ZarfAdresiHatasi(const QString &adres) {
    bool uygun = true;
    // Collects the whole address, with good characters unchanged, so the message can quote it with
    // the offending ones made visible. U+0001, for example, is shown as \x01.
    QString gorunen;
    for (const QChar c : adres) {
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c.isSpace() ||
            c.category() == QChar::Other_Control) {
            uygun = false;
            // Show what the user cannot see in a message box.
            if (c == QLatin1Char('\r'))
                gorunen += QStringLiteral("\\r");
            else if (c == QLatin1Char('\n'))
                gorunen += QStringLiteral("\\n");
            else if (c == QLatin1Char('\t'))
                gorunen += QStringLiteral("\\t");
            else if (c.category() == QChar::Other_Control)
                gorunen += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                gorunen += c;
        } else {
            gorunen += c;
        }
    }
    if (uygun)
        return {};
    return QStringLiteral("E-POSTA ADRESİ BOŞLUK, SATIR SONU, \"<\" YA DA \">\" İÇEREMEZ: \"%1\"")
        .arg(gorunen);
}

QList<ResimReferansi> ResimReferanslariniTara(const QString &html) {
    static const QString anahtar = QStringLiteral("src=");
    QList<ResimReferansi> referanslar;
    qsizetype bas = 0;
    for (;;) {
        const qsizetype p = html.indexOf(anahtar, bas, Qt::CaseSensitive);
        if (p < 0)
            break;
        // The path starts after `src="`; a reference no quote closes ends the scan.
        const qsizetype tirnak = html.indexOf(QLatin1Char('"'), p + 5);
        if (tirnak < 0)
            break;
        // With <img src="a.png"> the key is found at 5, the path starts at 10 and the closing
        // quote is at 15, so the entry is position 10 with the five characters a.png.
        referanslar.append({p + 5, html.mid(p + 5, tirnak - (p + 5))});
        // The search resumes inside the key just found, not after its path, so a "src=" within a
        // path gives an entry of its own. ResimYollariniKisalt relies on the ascending order this
        // produces.
        bas = p + 2;
    }
    return referanslar;
}

QStringList ResimYollariniTara(const QString &html) {
    QStringList yollar;
    for (const ResimReferansi &r : ResimReferanslariniTara(html))
        yollar << r.yol;
    return yollar;
}

bool YerelResimMi(const QString &yol) {
    if (yol.contains(QLatin1Char('\\')))
        return true;
    return yol.startsWith(QLatin1Char('/')) && !yol.startsWith(QStringLiteral("//"));
}

QString ResimYollariniKisalt(const QString &html, const QList<ResimReferansi> &referanslar) {
    QString sonuc;
    sonuc.reserve(html.size());
    // End of the part of `html` already dealt with. Positions count in the original text, never in
    // the shortened result. For x src="C:\a\b.png" the path starts at 7 and is 10 long: seven
    // characters are copied, b.png is written, and this becomes 17.
    qsizetype yazilan = 0;
    for (const ResimReferansi &r : referanslar) {
        // A reference inside one already shortened (a path holding "src=") is
        // part of that one.
        if (!YerelResimMi(r.yol) || r.konum < yazilan || r.konum + r.yol.size() > html.size())
            continue;
        sonuc += QStringView(html).mid(yazilan, r.konum - yazilan);
        sonuc += MailModule::DosyaAdiAl(r.yol);
        yazilan = r.konum + r.yol.size();
    }
    sonuc += QStringView(html).mid(yazilan);
    return sonuc;
}

bool EkGonderilebilirMi(const QString &yol) {
    if (yol.isEmpty())
        return false;
    const QFileInfo bilgi(yol);
    return bilgi.exists() && bilgi.isFile() && !bilgi.isHidden();
}

namespace {

// The Unicode code point of the UTF-8 sequence at `p` and its length in bytes.
char32_t kodNoktasi(const unsigned char *p, size_t kalan, size_t &uzunluk) {
    const unsigned char b = p[0];
    // The lead byte alone gives the length. The bytes E2 86 92 make three: 0x2, then 0x86, then
    // 0x2192, which is written as 8594.
    uzunluk = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // A sequence cut off at the end of the input must not be read past it.
    if (uzunluk > kalan)
        uzunluk = kalan;
    char32_t kod = uzunluk == 1 ? b : uzunluk == 2 ? (b & 0x1F) : uzunluk == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t i = 1; i < uzunluk; ++i)
        kod = (kod << 6) | (p[i] & 0x3F);
    return kod;
}

// UTF-8 to windows-1254 through iconv. A character the code page lacks is
// written as a numeric reference when `referansla`, otherwise the conversion
// gives up and `tamam` turns false.
QByteArray cp1254(const QString &metin, bool referansla, bool *tamam = nullptr) {
    if (tamam)
        *tamam = true;
    QByteArray girdi = metin.toUtf8();
    QByteArray cikti;
    cikti.reserve(girdi.size());
    iconv_t cd = iconv_open("WINDOWS-1254", "UTF-8");
    if (cd == iconv_t(-1)) {
        if (tamam)
            *tamam = false;
        return {};
    }
    char *giris = girdi.data();
    size_t kalan = size_t(girdi.size());
    char parca[4096];
    // Each call moves `giris` and `kalan` past what it converted, so after a full buffer (E2BIG)
    // the loop simply goes on with an empty one.
    while (kalan > 0) {
        char *cikis = parca;
        size_t bos = sizeof parca;
        const size_t r = iconv(cd, &giris, &kalan, &cikis, &bos);
        cikti.append(parca, qsizetype(cikis - parca));
        if (r != size_t(-1))
            break;
        if (errno == E2BIG)
            continue;
        // iconv stops right at the character it cannot write, and the bytes before it are already
        // appended, so the reference lands in the character's own place. The input must then be
        // moved on by hand, or the same character would stop it again.
        if (errno == EILSEQ && referansla) {
            size_t uzunluk = 1;
            const char32_t kod = kodNoktasi(reinterpret_cast<const unsigned char *>(giris), kalan, uzunluk);
            cikti += "&#" + QByteArray::number(quint32(kod)) + ';';
            giris += uzunluk;
            kalan -= uzunluk;
            continue;
        }
        if (tamam)
            *tamam = false;
        break;
    }
    iconv_close(cd);
    return cikti;
}

bool yazdirilabilirAsciiMi(const QString &metin) {
    for (const QChar c : metin)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    // A plain "=?" could be read as the start of an encoded word, so such text is encoded too.
    // Line breaks fail the range test above and therefore never reach a header unencoded.
    return !metin.contains(QStringLiteral("=?"));
}

// Encoded words of at most 75 characters each, folded onto continuation
// lines. Words split only between characters, never inside a UTF-8 sequence.
QByteArray kodlanmisSozcukler(const QByteArray &bayt, const QByteArray &karakterKumesi, bool utf8) {
    const QByteArray on = "=?" + karakterKumesi + "?B?";
    // Base64 turns 3 bytes into 4 characters, and 2 characters go to the closing "?=". For
    // windows-1254 the prefix takes 17, which leaves 56 characters or 42 bytes; for UTF-8 it takes
    // 10, which gives 45 bytes.
    const qsizetype enFazla = (75 - on.size() - 2) / 4 * 3;
    QByteArray sonuc;
    qsizetype i = 0;
    while (i < bayt.size()) {
        qsizetype son = qMin(bayt.size(), i + enFazla);
        // `son` is the first byte of the next word. While it is a continuation byte the cut moves
        // back: in a text of two-byte letters a cut at 45 becomes 44.
        if (utf8)
            while (son < bayt.size() && son > i && (uchar(bayt[son]) & 0xC0) == 0x80)
                --son;
        if (!sonuc.isEmpty())
            sonuc += "\r\n ";
        sonuc += on + bayt.mid(i, son - i).toBase64() + "?=";
        i = son;
    }
    return sonuc;
}

} // namespace

QByteArray HtmlCp1254(const QString &html) {
    // The first group keeps the tag up to the character set's name, so only the name is replaced.
    static const QRegularExpression meta(
        QStringLiteral("(<meta\\b[^>]*?charset\\s*=\\s*[\"']?)([A-Za-z0-9_:.\\-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QString duzeltilmis = html;
    duzeltilmis.replace(meta, QStringLiteral("\\1windows-1254"));
    // Mail text breaks its lines with CR LF; a lone LF would be sent as an
    // encoded byte inside one endless line.
    static const QRegularExpression yalnizLf(QStringLiteral("(?<!\r)\n"));
    duzeltilmis.replace(yalnizLf, QStringLiteral("\r\n"));
    return cp1254(duzeltilmis, true);
}

QByteArray BaslikKodla(const QString &metin) {
    if (yazdirilabilirAsciiMi(metin))
        return metin.toLatin1();
    // One character outside windows-1254 is enough to send the whole value as UTF-8.
    bool tamam = false;
    const QByteArray bayt = cp1254(metin, false, &tamam);
    if (tamam)
        return kodlanmisSozcukler(bayt, "windows-1254", false);
    return kodlanmisSozcukler(metin.toUtf8(), "UTF-8", true);
}

QByteArray PostaKutusu(const QString &ad, const QString &adres) {
    const QByteArray kutu = '<' + adres.toUtf8() + '>';
    if (ad.isEmpty())
        return kutu;
    if (yazdirilabilirAsciiMi(ad)) {
        QByteArray tirnakli = ad.toLatin1();
        // Backslashes are doubled first; the other way round, those added before the quotes would
        // be doubled as well.
        tirnakli.replace('\\', "\\\\").replace('"', "\\\"");
        return '"' + tirnakli + "\" " + kutu;
    }
    // An encoded word is not recognised inside quotes, so this form goes without them.
    return BaslikKodla(ad) + ' ' + kutu;
}
