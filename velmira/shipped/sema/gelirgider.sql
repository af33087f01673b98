-- gelirgider.db: the salon's expenses and the expense types.

-- Expenses: type name, positive amount, description and date-time.
CREATE TABLE DATA (
    otokod        INTEGER PRIMARY KEY AUTOINCREMENT,
    islemi_yapan  TEXT,
    tutar         TEXT,
    aciklama      TEXT,
    tarih         TEXT,
    islem_id      TEXT
);

-- Expense types the salon keeps itself.
CREATE TABLE GID_KAT (
    gider_id    INTEGER PRIMARY KEY AUTOINCREMENT,
    gider_turu  TEXT
);

-- The expense list comes in date order: the index spares it the sorting (the
-- moment as in data.db's indexes).
CREATE INDEX DATA_an ON DATA (CASE WHEN tarih GLOB '[0-9]*.[0-9]*.[0-9][0-9][0-9][0-9]*' AND instr(tarih,'.') IN (2,3) AND instr(substr(tarih,instr(tarih,'.')+1),'.') IN (2,3) AND substr(substr(tarih,instr(tarih,'.')+1),instr(substr(tarih,instr(tarih,'.')+1),'.')+1,4) GLOB '[0-9][0-9][0-9][0-9]' AND substr(substr(tarih,instr(tarih,'.')+1),instr(substr(tarih,instr(tarih,'.')+1),'.')+5,1) IN ('',' ') THEN substr(substr(tarih,instr(tarih,'.')+1),instr(substr(tarih,instr(tarih,'.')+1),'.')+1,4)||substr('0'||substr(substr(tarih,instr(tarih,'.')+1),1,instr(substr(tarih,instr(tarih,'.')+1),'.')-1),-2)||substr('0'||substr(tarih,1,instr(tarih,'.')-1),-2)||CASE WHEN instr(substr(substr(tarih,instr(tarih,'.')+1),instr(substr(tarih,instr(tarih,'.')+1),'.')+6),':')=0 THEN '00:00:00' ELSE substr('0'||substr(substr(substr(tarih,instr(tarih,'.')+1),instr(substr(tarih,instr(tarih,'.')+1),'.')+6),1,instr(substr(substr(tarih,instr(tarih,'.')+1),instr(substr(tarih,instr(tarih,'.')+1),'.')+6),':')-1),-2)||':'||substr(substr(substr(tarih,instr(tarih,'.')+1),instr(substr(tarih,instr(tarih,'.')+1),'.')+6),instr(substr(substr(tarih,instr(tarih,'.')+1),instr(substr(tarih,instr(tarih,'.')+1),'.')+6),':')+1,2)||':'||substr(substr(substr(substr(tarih,instr(tarih,'.')+1),instr(substr(tarih,instr(tarih,'.')+1),'.')+6),instr(substr(substr(tarih,instr(tarih,'.')+1),instr(substr(tarih,instr(tarih,'.')+1),'.')+6),':')+4,2)||'00',1,2) END END);
