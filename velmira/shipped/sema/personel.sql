-- personel.db: the staff records.

-- Staff: one row per staff member; otokod is also the staff code that the
-- staff transactions and notes carry.
CREATE TABLE DATA (
    otokod       INTEGER PRIMARY KEY AUTOINCREMENT,
    giristarihi  TEXT,
    adisoyadi    TEXT,
    tckimlik     TEXT,
    evtelefonu   TEXT,
    ceptelefonu  TEXT,
    email        TEXT,
    sigorta      TEXT,
    statu        TEXT,
    departman    TEXT,
    maas         TEXT,
    ogrenim      TEXT,
    medeni       TEXT,
    adres        TEXT
);
