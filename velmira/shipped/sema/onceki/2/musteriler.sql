-- musteriler.db: the member register and the SMTP account settings.

-- Members: one row per member; kodu is the key every other table stores as
-- the member's identity, manuel_kod the member code shown to users.
CREATE TABLE KAYITLAR (
    kodu          INTEGER PRIMARY KEY AUTOINCREMENT,
    manuel_kod    TEXT,
    adisoyadi     TEXT COLLATE TR,
    tckimlik      TEXT,
    evtel         TEXT,
    istel         TEXT,
    ceptel        TEXT,
    email         TEXT,
    kayit_tarihi  TEXT,
    dogum_tarihi  TEXT,
    grup          TEXT COLLATE TR,
    meslek        TEXT COLLATE TR,
    adres         TEXT COLLATE TR,
    son_bakiye    TEXT,
    bos1          TEXT,
    bos2          TEXT,
    bos3          TEXT,
    bos4          TEXT
);

-- SMTP account for bulk e-mail: server, user name (also the sender's
-- address) and the protected password. Exactly one row, only ever updated.
CREATE TABLE EMAIL (
    smtp   TEXT,
    kadi   TEXT,
    sifre  TEXT
);
INSERT INTO EMAIL (smtp, kadi, sifre) VALUES ('', '', '');
