-- A demo catalog with a few believable materials in every category, loaded after schema.sql.
-- Keys are given here so that the references between materials can be read; the key triggers
-- move the generators past them. Every row is written as by the program (its identifier in ID_PROG).

-- Category 0: the choice for a reference that a row does not need.
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, ID_PROG)
  values (1, 0, '(none)', 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');

-- 4 Reinforcement: PPU is the cutting allowance.
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, PPU, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (11, 4, 'Reinforcement 70 Z 1.5 mm', 3.0, 2.150, 2.900, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 70);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, PPU, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (12, 4, 'Reinforcement 70 U 2.0 mm', 3.0, 2.870, 3.750, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 70);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, PPU, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (13, 4, 'Усилитель 60 П 1,5 мм', 2.5, 1.940, 2.600, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 60);

-- 5 Gaskets
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (21, 5, 'Gasket EPDM black 70', 0.310, 0.450, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 70);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (22, 5, 'Gasket TPE grey', 0.280, 0.390, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (23, 5, 'Уплотнитель EPDM серый', 0.250, 0.360, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 60);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (24, 5, 'Threshold brush seal', 0.520, 0.740, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- 6 Glass beads
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (31, 6, 'Glazing bead 24 mm', 0.640, 0.890, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 70);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (32, 6, 'Glazing bead 32 mm', 0.690, 0.950, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 70);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (33, 6, 'Штапик 40 мм', 0.720, 0.990, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 60);

-- 7 Components of metre (the first three sit in the console positions)
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (41, 7, 'Window sill connection profile', 0.830, 1.150, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (42, 7, 'Adapter 30 mm', 1.120, 1.560, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (43, 7, 'Filler slot for glass beads', 0.410, 0.580, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (44, 7, 'Expansion profile 40 mm', 2.300, 3.100, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (45, 7, 'Mesh frame profile', 0.950, 1.300, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (46, 7, 'Соединительный профиль 90°', 3.400, 4.600, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- 8 Components of square metre
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (51, 8, 'Mesh fabric fibreglass grey', 1.800, 2.600, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (52, 8, 'Protective film', 0.350, 0.500, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (53, 8, 'Теплоизоляционный мат', 2.100, 2.900, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- 9 Components of kilograms
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (61, 9, 'Silicone sealant', 6.400, 8.900, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (62, 9, 'Mounting foam', 5.200, 7.100, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (63, 9, 'Клей ПВХ', 9.750, 12.400, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- 10 Components of piece (lock counterparts among them)
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (71, 10, 'Mullion connector 70', 0.380, 0.550, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 70);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (72, 10, 'End cap white', 0.090, 0.140, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (73, 10, 'Glazing wedge 2 mm', 0.010, 0.020, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (74, 10, 'Counterpart left 35', 0.620, 0.880, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (75, 10, 'Counterpart right 35', 0.620, 0.880, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (76, 10, 'Counterpart mullion left', 0.700, 0.990, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (77, 10, 'Counterpart mullion right', 0.700, 0.990, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (78, 10, 'Mesh corner connector', 0.060, 0.100, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (79, 10, 'Анкерная пластина', 0.150, 0.230, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- 11 Hinges
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (81, 11, 'Door hinge 3D 120 kg', 11.600, 15.900, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (82, 11, 'Door hinge 80 kg', 7.300, 9.800, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (83, 11, 'Mesh door hinge', 1.200, 1.700, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (84, 11, 'Петля дверная 100 кг', 9.400, 12.800, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- 12 Locks: counterparts left, right, mullion left, mullion right in ID_USILITEL, ID_UP_PR,
-- ID_UP_ST, ID_SHURUP; a single-point lock needs no mullion counterparts.
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_USILITEL, ID_UP_PR, ID_UP_ST, ID_SHURUP, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (91, 12, 74, 75, 76, 77, 'Multipoint lock 35/92', 38.500, 52.000, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_USILITEL, ID_UP_PR, ID_UP_ST, ID_SHURUP, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (92, 12, 74, 75, 1, 1, 'Single-point lock 25 mm', 14.200, 19.500, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_USILITEL, ID_UP_PR, ID_UP_ST, ID_SHURUP, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (93, 12, 74, 75, 76, 77, 'Замок многозапорный 40', 41.000, 55.300, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- 14 Handles
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (121, 14, 'Window handle white', 2.400, 3.500, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (122, 14, 'Door handle set ''Oslo'' brown', 17.800, 24.000, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (123, 14, 'Mesh handle plastic', 0.300, 0.450, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (124, 14, 'Ручка оконная бронза', 3.100, 4.400, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- 15 Insect mesh: the mesh editor writes no prices.
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, TYPE_VALUTA, ID_PROG)
  values (131, 15, 'Insect mesh frame white', 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, TYPE_VALUTA, ID_PROG)
  values (132, 15, 'Insect mesh door', 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, TYPE_VALUTA, ID_PROG)
  values (133, 15, 'Москитная сетка коричневая', 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');

-- 16 Water drainage
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (141, 16, 'Drainage cap white', 0.040, 0.070, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (142, 16, 'Drainage cap brown', 0.050, 0.080, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- 17 Screws
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (151, 17, 'Screw 3.9x19', 0.008, 0.012, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (152, 17, 'Screw 4.2x25', 0.011, 0.016, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (153, 17, 'Саморез 3,9x16 со сверлом', 0.009, 0.013, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- 18 Glass fills with their glass bead
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_SHTAPIK, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (161, 18, 31, 'Glass unit 4-16-4', 14.500, 19.800, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_SHTAPIK, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (162, 18, 31, 'Glass unit 4-10-4-10-4 Ar', 23.900, 32.100, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_SHTAPIK, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (163, 18, 33, 'Стеклопакет 4-14-4i', 16.200, 21.700, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- 19 PVC fills
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_SHTAPIK, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (171, 19, 31, 'Sandwich panel 24 mm', 11.300, 15.400, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_SHTAPIK, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (172, 19, 32, 'Сэндвич-панель 32 мм', 13.600, 18.200, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- 22 Thresholds with their gasket; PP is the size to subtract at a threshold.
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_UPLOTNENIE, NAME_MAT, PP, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (181, 22, 24, 'Aluminium threshold 20 mm', 12.0, 9.800, 13.500, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_UPLOTNENIE, NAME_MAT, PP, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (182, 22, 21, 'Порог низкий 15 мм', 8.5, 7.400, 10.100, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- 26 Window sills
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (191, 26, 'Window sill 300 white', 5.900, 8.200, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (192, 26, 'Window sill 400 marble', 8.700, 11.900, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (193, 26, 'Подоконник 250 дуб', 7.200, 9.900, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- 27 Drip sills: ID_SHURUP 6 priced per metre, 5 per square metre.
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_SHURUP, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (201, 27, 6, 'Drip sill galvanised 150 mm', 1.900, 2.700, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_SHURUP, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (202, 27, 6, 'Drip sill coated brown 200 mm', 2.600, 3.600, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_SHURUP, NAME_MAT, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (203, 27, 5, 'Отлив оцинкованный листовой', 9.500, 13.000, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- 28 Cost items: ID_PROIZVODIT_OTKR 1 per square metre of a position, 2 per position;
-- ID_USILITEL 1 a sum, 2 a percentage; STOIM the value.
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_PROIZVODIT_OTKR, ID_USILITEL, NAME_MAT, STOIM, TYPE_VALUTA, ID_PROG)
  values (211, 28, 1, 1, 'Installation', 12.500, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_PROIZVODIT_OTKR, ID_USILITEL, NAME_MAT, STOIM, TYPE_VALUTA, ID_PROG)
  values (212, 28, 2, 1, 'Delivery', 25.000, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_PROIZVODIT_OTKR, ID_USILITEL, NAME_MAT, STOIM, TYPE_VALUTA, ID_PROG)
  values (213, 28, 2, 2, 'Overhead', 8.000, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_PROIZVODIT_OTKR, ID_USILITEL, NAME_MAT, STOIM, TYPE_VALUTA, ID_PROG)
  values (214, 28, 2, 1, 'Демонтаж старого окна', 15.000, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');

-- 1 Frame profiles: reinforcement, close-joint and glass-joint gaskets, screw, drainage cap;
-- sizes a and b, screw distance, welding, cutting, reinforcement and filling allowances.
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_USILITEL, ID_UP_PR, ID_UP_ST, ID_SHURUP, ID_KAPELNIC, NAME_MAT,
                      R3, R4, KOL_SHR_PM, PS, PP, PPU, VYVIS, VYVIS_POROG, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (221, 1, 11, 21, 21, 151, 141, 'Profile 70 5''',
          70, 62, 300, 3.0, 5.0, 60.0, 20.0, 12.0, 6.850, 9.400, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 70);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_USILITEL, ID_UP_PR, ID_UP_ST, ID_SHURUP, ID_KAPELNIC, NAME_MAT,
                      R3, R4, KOL_SHR_PM, PS, PP, PPU, VYVIS, VYVIS_POROG, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (222, 1, 13, 23, 22, 152, 142, 'Profile 60 3-chamber',
          60, 58, 350, 3.0, 5.0, 55.0, 18.0, 10.0, 5.200, 7.150, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 60);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_USILITEL, ID_UP_PR, ID_UP_ST, ID_SHURUP, ID_KAPELNIC, NAME_MAT,
                      R3, R4, KOL_SHR_PM, PS, PP, PPU, VYVIS, VYVIS_POROG, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (223, 1, 12, 21, 21, 151, 1, 'Профиль 70 рама белая',
          70, 64, 300, 3.0, 5.0, 60.0, 20.0, 0.0, 7.100, 9.750, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 70);

-- 2 Mullions: as frames, plus size c, without drainage.
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_USILITEL, ID_UP_PR, ID_UP_ST, ID_SHURUP, NAME_MAT,
                      R3, R4, R5, KOL_SHR_PM, PS, PP, PPU, VYVIS, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (231, 2, 11, 21, 21, 151, 'Mullion 70 T 84',
          84, 42, 30, 300, 3.0, 5.0, 60.0, 20.0, 8.300, 11.400, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 70);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_USILITEL, ID_UP_PR, ID_UP_ST, ID_SHURUP, NAME_MAT,
                      R3, R4, R5, KOL_SHR_PM, PS, PP, PPU, VYVIS, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (232, 2, 13, 23, 22, 152, 'Mullion 60 T 82',
          82, 41, 28, 350, 3.0, 5.0, 55.0, 18.0, 6.900, 9.500, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 60);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_USILITEL, ID_UP_PR, ID_UP_ST, ID_SHURUP, NAME_MAT,
                      R3, R4, R5, KOL_SHR_PM, PS, PP, PPU, VYVIS, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (233, 2, 12, 21, 21, 153, 'Импост 70 коричневый',
          84, 42, 30, 300, 3.0, 5.0, 60.0, 20.0, 9.100, 12.500, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 70);

-- 3 Sashes: as mullions without size c; ID_SHTAPIK 1 inner, 2 outer.
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_USILITEL, ID_UP_PR, ID_UP_ST, ID_SHURUP, ID_SHTAPIK, NAME_MAT,
                      R3, R4, KOL_SHR_PM, PS, PP, PPU, VYVIS, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (241, 3, 11, 21, 21, 151, 1, 'Sash 70 Z 77',
          77, 54, 300, 3.0, 5.0, 60.0, 20.0, 7.600, 10.400, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 70);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_USILITEL, ID_UP_PR, ID_UP_ST, ID_SHURUP, ID_SHTAPIK, NAME_MAT,
                      R3, R4, KOL_SHR_PM, PS, PP, PPU, VYVIS, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (242, 3, 12, 22, 21, 152, 2, 'Sash 70 T 118 door',
          118, 64, 250, 3.0, 5.0, 60.0, 22.0, 11.200, 15.300, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 70);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_USILITEL, ID_UP_PR, ID_UP_ST, ID_SHURUP, ID_SHTAPIK, NAME_MAT,
                      R3, R4, KOL_SHR_PM, PS, PP, PPU, VYVIS, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (243, 3, 13, 23, 23, 153, 1, 'Створка 60 Z',
          74, 52, 350, 3.0, 5.0, 55.0, 18.0, 6.400, 8.800, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 60);

-- Fittings producers and their fittings (13): producer, screw and number of screws.
insert into PROIZVODIT_OTKR values (1, 'Ferrovia', 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into PROIZVODIT_OTKR values (2, 'Нордхакен', 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');

insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_PROIZVODIT_OTKR, ID_SHURUP, NAME_MAT, KOL_SHR_PM, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (101, 13, 1, 151, 'Ferrovia tilt-turn set', 24, 21.400, 28.900, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_PROIZVODIT_OTKR, ID_SHURUP, NAME_MAT, KOL_SHR_PM, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (102, 13, 1, 151, 'Ferrovia turn-only set', 16, 15.800, 21.300, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_PROIZVODIT_OTKR, ID_SHURUP, NAME_MAT, KOL_SHR_PM, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (103, 13, 1, 152, 'Ferrovia top-hung set', 12, 18.900, 25.500, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_PROIZVODIT_OTKR, ID_SHURUP, NAME_MAT, KOL_SHR_PM, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (104, 13, 2, 153, 'Комплект поворотно-откидной 130 кг', 26, 24.700, 33.400, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);
insert into MATERIAL (ID_MATERIAL, ID_KATEGOR, ID_PROIZVODIT_OTKR, ID_SHURUP, NAME_MAT, KOL_SHR_PM, SEBEST, STOIM, TYPE_VALUTA, ID_PROG, ID_SOVMEST)
  values (105, 13, 2, 152, 'Комплект штульповый', 20, 19.300, 26.100, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e', 0);

-- Opening ranges: heights and widths from/to, opening type 1-8, quantity.
insert into DIAPAZON_OTKR values (0, 101, 400, 800, 300, 600, 1, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DIAPAZON_OTKR values (0, 101, 400, 800, 300, 600, 2, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DIAPAZON_OTKR values (0, 101, 801, 1400, 401, 800, 3, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DIAPAZON_OTKR values (0, 101, 1401, 2400, 601, 1200, 3, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DIAPAZON_OTKR values (0, 102, 400, 1400, 300, 800, 1, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DIAPAZON_OTKR values (0, 102, 400, 1400, 300, 800, 2, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DIAPAZON_OTKR values (0, 103, 300, 900, 400, 1500, 7, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DIAPAZON_OTKR values (0, 103, 300, 900, 400, 1500, 8, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DIAPAZON_OTKR values (0, 104, 500, 1600, 400, 900, 3, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DIAPAZON_OTKR values (0, 104, 1601, 2400, 401, 1000, 3, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DIAPAZON_OTKR values (0, 105, 800, 2400, 600, 1800, 4, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DIAPAZON_OTKR values (0, 105, 800, 2400, 600, 1800, 5, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DIAPAZON_OTKR values (0, 105, 800, 2400, 600, 1800, 6, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');

-- Additional materials: owner, attached material, quantity.
-- Mullions: piece components and screws.
insert into DOP_MAT values (0, 231, 71, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 231, 72, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 231, 151, 8, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 232, 71, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 232, 152, 6, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 233, 71, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 233, 153, 8, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
-- Hinges: screws.
insert into DOP_MAT values (0, 81, 152, 12, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 82, 152, 9, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 83, 151, 4, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 84, 153, 10, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
-- Locks: piece components and screws.
insert into DOP_MAT values (0, 91, 79, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 91, 152, 14, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 92, 152, 6, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 92, 72, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 93, 79, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 93, 153, 16, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
-- Insect mesh: pieces, metre, square metre, screws, hinges, handles.
insert into DOP_MAT values (0, 131, 78, 4, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 131, 45, 1.1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 131, 51, 1.05, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 131, 151, 4, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 131, 83, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 131, 123, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 132, 78, 4, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 132, 45, 1.2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 132, 51, 1.1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 132, 151, 8, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 132, 83, 3, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 132, 123, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 133, 78, 4, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 133, 51, 1.05, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
-- Glass fills: kilograms and pieces.
insert into DOP_MAT values (0, 161, 61, 0.15, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 161, 73, 6, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 162, 61, 0.2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 162, 73, 8, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 163, 73, 6, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
-- Thresholds: pieces, screws, metre components.
insert into DOP_MAT values (0, 181, 72, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 181, 152, 6, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 181, 44, 1, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 182, 72, 2, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');
insert into DOP_MAT values (0, 182, 153, 4, 't7mq2xkd9bwr4hzn6pfa3jyc8slg1e');

-- Console positions: window sill profile, adapter, filler slot for glass beads.
update CONSOLE set ID_MATERIAL = 41, KOLVO = 1, DOPUSK = 5 where ID_CONSOLE = 1;
update CONSOLE set ID_MATERIAL = 42, KOLVO = 1, DOPUSK = 3 where ID_CONSOLE = 2;
update CONSOLE set ID_MATERIAL = 43, KOLVO = 1, DOPUSK = 2 where ID_CONSOLE = 3;

commit;
