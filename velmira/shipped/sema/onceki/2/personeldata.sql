-- personeldata.db: staff money transactions, staff notes, and the status,
-- department and transaction-type lists.

-- Staff money transactions: one payment or booking for a staff member.
CREATE TABLE DATA (
    otokod       INTEGER PRIMARY KEY AUTOINCREMENT,
    perkodu      TEXT,
    islemtarihi  TEXT,
    islemturu    TEXT COLLATE TR,
    aciklama     TEXT COLLATE TR,
    tutar        TEXT,
    personeladi  TEXT COLLATE TR,
    islemid      TEXT
);
CREATE INDEX DATA_perkodu ON DATA (perkodu);

-- Free-text notes about a staff member.
CREATE TABLE NOTLAR (
    otokod        INTEGER PRIMARY KEY AUTOINCREMENT,
    personelkodu  TEXT,
    personelnotu  TEXT,
    islemtarihi   TEXT
);
CREATE INDEX NOTLAR_personelkodu ON NOTLAR (personelkodu);

-- Staff status names.
CREATE TABLE STATU (
    otokod    INTEGER PRIMARY KEY AUTOINCREMENT,
    statuler  TEXT COLLATE TR
);

-- Department names.
CREATE TABLE DEPARTMAN (
    otokod        INTEGER PRIMARY KEY AUTOINCREMENT,
    departmanlar  TEXT COLLATE TR
);

-- Staff transaction types.
CREATE TABLE ISLEMTURU (
    otokod         INTEGER PRIMARY KEY AUTOINCREMENT,
    islem_turleri  TEXT COLLATE TR
);
