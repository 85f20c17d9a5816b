-- The materials catalog: five tables, their keys and the indexes behind every statement the
-- program sends. scripts/make-catalog runs it on a new database file created with page size
-- 16384 (ample room for index keys built from UTF8 CHAR(70) names) and default character set
-- UTF8 with collation UNICODE.
--
-- Names sort with the ICU root collation UNICODE: "apple" < "Apple" < "banana", Cyrillic after
-- Latin in alphabetical order, while "=" still tells "apple" from "Apple", so the name check of
-- the editors keeps comparing exactly.

set sql dialect 3;
-- One transaction for all definitions: one commit (and one flush to disk) instead of dozens.
set autoddl off;

-- Every material of every category. The program inserts all 25 values in this order without a
-- column list, so the column order must never change.
create table MATERIAL (
  ID_MATERIAL        integer not null,
  ID_KATEGOR         integer default 0 not null,
  ID_PROIZVODIT_OTKR integer default 0 not null,
  ID_USILITEL        integer default 0 not null,
  ID_UP_PR           integer default 0 not null,
  ID_UP_ST           integer default 0 not null,
  ID_SHURUP          integer default 0 not null,
  ID_KAPELNIC        integer default 0 not null,
  ID_SHTAPIK         integer default 0 not null,
  ID_UPLOTNENIE      integer default 0 not null,
  NAME_MAT           char(70) not null collate UNICODE,
  R3                 smallint default 0,
  R4                 smallint default 0,
  R5                 smallint default 0,
  KOL_SHR_PM         integer default 0,
  PS                 numeric(18,1) default 0,
  PP                 numeric(18,1) default 0,
  PPU                numeric(18,1) default 0,
  VYVIS              numeric(18,1) default 0,
  VYVIS_POROG        numeric(18,1) default 0,
  SEBEST             numeric(18,3) default 0,
  STOIM              numeric(18,3) default 0,
  TYPE_VALUTA        smallint default 1,
  ID_PROG            varchar(30),
  ID_SOVMEST         integer default 0 not null,
  constraint PK_MATERIAL primary key (ID_MATERIAL)
);

-- Additional materials that always go with a material (ID_MATERIAL owns, ID_MAT_DOPOL is attached).
create table DOP_MAT (
  ID_DOP_MAT   integer not null,
  ID_MATERIAL  integer not null,
  ID_MAT_DOPOL integer not null,
  KOLVO        numeric(18,3) default 0,
  ID_PROG      varchar(30),
  constraint PK_DOP_MAT primary key (ID_DOP_MAT)
);

-- Sash sizes and opening types for which a fitting is used, with the quantity needed.
create table DIAPAZON_OTKR (
  ID_DIAPAZON_OTKR integer not null,
  ID_MATERIAL      integer not null,
  VISOTA_OT        smallint default 0,
  VISOTA_DO        smallint default 0,
  SHIRINA_OT       smallint default 0,
  SHIRINA_DO       smallint default 0,
  TIP_OTKR         smallint default 0,
  KOLVO            integer default 0,
  ID_PROG          varchar(30),
  constraint PK_DIAPAZON_OTKR primary key (ID_DIAPAZON_OTKR)
);

-- Fittings producers.
create table PROIZVODIT_OTKR (
  ID_PROIZVODIT_OTKR integer not null,
  NAME               char(70) not null collate UNICODE,
  ID_PROG            varchar(30),
  constraint PK_PROIZVODIT_OTKR primary key (ID_PROIZVODIT_OTKR)
);

-- The three console positions: 1 window sill profile, 2 adapter, 3 filler slot for glass beads.
-- The program only updates these rows.
create table CONSOLE (
  ID_CONSOLE  integer not null,
  ID_MATERIAL integer default 0 not null,
  KOLVO       numeric(18,3) default 0,
  DOPUSK      smallint default 0,
  constraint PK_CONSOLE primary key (ID_CONSOLE)
);

-- Lists by category in name order (ordered scan of the category's part of the index).
create index IX_MATERIAL_KATEGOR_NAME on MATERIAL (ID_KATEGOR, NAME_MAT);
-- The whole catalog in name order, and the name check (the key orders the rows with one name).
create index IX_MATERIAL_NAME on MATERIAL (NAME_MAT, ID_MATERIAL);
-- Fittings of one producer in name order, and the producer's delete check.
create index IX_MATERIAL_PROIZVODIT on MATERIAL (ID_PROIZVODIT_OTKR, ID_KATEGOR, NAME_MAT);
-- Delete checks: who still refers to a material.
create index IX_MATERIAL_USILITEL on MATERIAL (ID_USILITEL);
create index IX_MATERIAL_UP_PR on MATERIAL (ID_UP_PR);
create index IX_MATERIAL_UP_ST on MATERIAL (ID_UP_ST);
create index IX_MATERIAL_SHURUP on MATERIAL (ID_SHURUP);
create index IX_MATERIAL_KAPELNIC on MATERIAL (ID_KAPELNIC);
create index IX_MATERIAL_SHTAPIK on MATERIAL (ID_SHTAPIK);
create index IX_MATERIAL_UPLOTNENIE on MATERIAL (ID_UPLOTNENIE);
-- A material's additional materials, and where a material is attached.
create index IX_DOP_MAT_MATERIAL on DOP_MAT (ID_MATERIAL);
create index IX_DOP_MAT_DOPOL on DOP_MAT (ID_MAT_DOPOL);
-- A fitting's ranges in the order they are listed.
create index IX_DIAPAZON_MATERIAL on DIAPAZON_OTKR
  (ID_MATERIAL, VISOTA_OT, VISOTA_DO, SHIRINA_OT, SHIRINA_DO);
create index IX_PROIZVODIT_NAME on PROIZVODIT_OTKR (NAME, ID_PROIZVODIT_OTKR);
create index IX_CONSOLE_MATERIAL on CONSOLE (ID_MATERIAL);

-- Keys. The program sends 0 as the key of every new row; the database gives it the next value.
-- A row inserted with a key of its own (a data import, a test) pushes the generator past that
-- key, so the rows that follow still get fresh ones.
create sequence GEN_MATERIAL;
create sequence GEN_DOP_MAT;
create sequence GEN_DIAPAZON_OTKR;
create sequence GEN_PROIZVODIT_OTKR;

set term ^;

create trigger MATERIAL_BI for MATERIAL active before insert position 0 as
  declare pushed bigint;
begin
  if (new.ID_MATERIAL is null or new.ID_MATERIAL = 0) then
    new.ID_MATERIAL = gen_id(GEN_MATERIAL, 1);
  else if (new.ID_MATERIAL > gen_id(GEN_MATERIAL, 0)) then
    pushed = gen_id(GEN_MATERIAL, new.ID_MATERIAL - gen_id(GEN_MATERIAL, 0));
end^

create trigger DOP_MAT_BI for DOP_MAT active before insert position 0 as
  declare pushed bigint;
begin
  if (new.ID_DOP_MAT is null or new.ID_DOP_MAT = 0) then
    new.ID_DOP_MAT = gen_id(GEN_DOP_MAT, 1);
  else if (new.ID_DOP_MAT > gen_id(GEN_DOP_MAT, 0)) then
    pushed = gen_id(GEN_DOP_MAT, new.ID_DOP_MAT - gen_id(GEN_DOP_MAT, 0));
end^

create trigger DIAPAZON_OTKR_BI for DIAPAZON_OTKR active before insert position 0 as
  declare pushed bigint;
begin
  if (new.ID_DIAPAZON_OTKR is null or new.ID_DIAPAZON_OTKR = 0) then
    new.ID_DIAPAZON_OTKR = gen_id(GEN_DIAPAZON_OTKR, 1);
  else if (new.ID_DIAPAZON_OTKR > gen_id(GEN_DIAPAZON_OTKR, 0)) then
    pushed = gen_id(GEN_DIAPAZON_OTKR, new.ID_DIAPAZON_OTKR - gen_id(GEN_DIAPAZON_OTKR, 0));
end^

create trigger PROIZVODIT_OTKR_BI for PROIZVODIT_OTKR active before insert position 0 as
  declare pushed bigint;
begin
  if (new.ID_PROIZVODIT_OTKR is null or new.ID_PROIZVODIT_OTKR = 0) then
    new.ID_PROIZVODIT_OTKR = gen_id(GEN_PROIZVODIT_OTKR, 1);
  else if (new.ID_PROIZVODIT_OTKR > gen_id(GEN_PROIZVODIT_OTKR, 0)) then
    pushed = gen_id(GEN_PROIZVODIT_OTKR,
                    new.ID_PROIZVODIT_OTKR - gen_id(GEN_PROIZVODIT_OTKR, 0));
end^

-- The additional materials a material owns are shown nowhere once it is gone: remove them with it.
create trigger MATERIAL_AD for MATERIAL active after delete position 0 as
begin
  delete from DOP_MAT where ID_MATERIAL = old.ID_MATERIAL;
end^

set term ;^

commit;

-- Until a material is chosen, a position refers to no material and its list stays empty.
insert into CONSOLE (ID_CONSOLE, ID_MATERIAL, KOLVO, DOPUSK) values (1, 0, 1, 0);
insert into CONSOLE (ID_CONSOLE, ID_MATERIAL, KOLVO, DOPUSK) values (2, 0, 1, 0);
insert into CONSOLE (ID_CONSOLE, ID_MATERIAL, KOLVO, DOPUSK) values (3, 0, 1, 0);

commit;
