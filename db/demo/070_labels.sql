-- Demo label layouts, printer graphics and second-copy reasons.
-- Ids from 9001 keep clear of the other demo data. Safe to run again.

-- Reasons for printing a second copy of a box label.
INSERT INTO quelt_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) VALUES
    (1, 'Etiqueta danificada'),
    (2, 'Etiqueta ilegível'),
    (3, 'Falha na impressora'),
    (4, 'Troca de embalagem')
ON CONFLICT (id_motivo_segunda_via) DO NOTHING;

-- Template layout: box label in ZPL at 203 and 300 dpi. The box number is a
-- Code 128 barcode; the product description travels as hexadecimal UTF-16
-- (<<UNICODE ...>>) so accented letters print as they are.
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, novo_layout, sql,
                                  layout_etiqueta, layout_etiqueta_300dpi)
VALUES (9001, 'Etiqueta caixa retorno (ZPL)', 'E', 1, 1,
$sql$select :NUMERO_CAIXA as numero_caixa,
       d.descricao,
       (select string_agg(lpad(to_hex(ascii(c) & 255), 2, '0') || lpad(to_hex(ascii(c) >> 8), 2, '0'), '' order by i)
          from regexp_split_to_table(d.descricao, '') with ordinality as t(c, i)) as descricao_hex,
       replace(to_char(:PESO_LIQUIDO::numeric, 'FM99990.000'), '.', ',') as peso,
       to_char(:DATA_PRODUCAO::timestamp, 'DD/MM/YYYY') as data_producao,
       to_char(:DATA_VALIDADE::timestamp, 'DD/MM/YYYY') as data_validade
  from (select coalesce((select p.descricao from quelt_ven.produto p
                          where p.sequencial_produto = :SEQUENCIAL_PRODUTO),
                        'Acém bovino resfriado') as descricao) d$sql$,
$zpl$^XA^CI28^PW812^LL609
^FO40,30^A0N,36,36^FD<<UNICODE DESCRICAO_HEX>>^FS
^FO40,90^A0N,28,28^FDPeso liquido: <<PESO>> kg^FS
^FO40,130^A0N,28,28^FDProducao: <<DATA_PRODUCAO>>  Validade: <<DATA_VALIDADE>>^FS
^FO40,190^BY3^BCN,140,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$,
$zpl$^XA^CI28^PW1218^LL914
^FO60,45^A0N,54,54^FD<<UNICODE DESCRICAO_HEX>>^FS
^FO60,135^A0N,42,42^FDPeso liquido: <<PESO>> kg^FS
^FO60,195^A0N,42,42^FDProducao: <<DATA_PRODUCAO>>  Validade: <<DATA_VALIDADE>>^FS
^FO60,285^BY4^BCN,210,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$)
ON CONFLICT (id_layout_exp) DO NOTHING;

-- Field layout: a fixed-width header record, a free ZPL record and a fixed
-- record with the barcode, rendered by the database field by field.
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, novo_layout, sql)
VALUES (9002, 'Etiqueta entrada desossa (campos)', 'E', 1, 0,
$sql$select :NUMERO_CAIXA as "NUMERO_CAIXA",
       coalesce((select p.descricao from quelt_ven.produto p where p.sequencial_produto = :SEQUENCIAL_PRODUTO),
                'Acem bovino') as "DESCRICAO",
       :PESO_LIQUIDO::double precision as "PESO",
       :DATA_PRODUCAO::timestamp as "DATA_PRODUCAO"$sql$)
ON CONFLICT (id_layout_exp) DO NOTHING;

INSERT INTO quelt_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES
    (9002001, 9002, 1, 0),
    (9002002, 9002, 2, 1),
    (9002003, 9002, 3, 0)
ON CONFLICT (id_layout_exp_registro) DO NOTHING;

INSERT INTO quelt_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho,
                                        conteudo, nome, elimina_espaco_vazio) VALUES
    (900200101, 9002001, 1, 'C', NULL, NULL, '^XA^FO40,30^A0N,30,30^FD', 'inicio', NULL),
    (900200102, 9002001, 2, 'V', NULL, NULL, 'DESCRICAO', 'descricao', '1'),
    (900200103, 9002001, 3, 'C', NULL, NULL, '^FS', 'fim descricao', NULL),
    (900200201, 9002002, 1, 'C', NULL, 21, '^FO40,80^A0N,28,28^FD', 'peso inicio', NULL),
    (900200202, 9002002, 2, 'V', '99990D000', 10, 'PESO', 'peso', NULL),
    (900200203, 9002002, 3, 'C', NULL, 3, 'kg ', 'unidade', NULL),
    (900200204, 9002002, 4, 'V', 'DD/MM/YYYY', 10, 'DATA_PRODUCAO', 'producao', NULL),
    (900200205, 9002002, 5, 'C', NULL, 3, '^FS', 'fim peso', NULL),
    (900200301, 9002003, 1, 'C', NULL, NULL, '^FO40,130^BY3^BCN,120,Y,N,N^FD', 'codigo barras', NULL),
    (900200302, 9002003, 2, 'V', NULL, NULL, 'NUMERO_CAIXA', 'numero caixa', NULL),
    (900200303, 9002003, 3, 'C', NULL, NULL, '^FS^XZ', 'fim', NULL)
ON CONFLICT (id_layout_exp_campo) DO NOTHING;

-- Field layout for the station's line: the order's last box in ZPL, with the
-- logo stored by the graphics package and a barcode read back from the bench
-- (the box's stock number, or the order and the weighing number).
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, novo_layout, sql)
VALUES (9003, 'Etiqueta entrada desossa (estação)', 'E', 1, 0,
$sql$select coalesce(le.numero_caixa, lpad(pd.id_ordem_producao::text, 4, '0') || lpad(pd.numero::text, 6, '0')) as "NUMERO_CAIXA",
       p.descricao as "DESCRICAO", lpad(pd.numero::text, 4, '0') as "NUMERO",
       pd.peso::double precision as "PESO", pd.data_movimento as "DATA_PRODUCAO"
  from quelt_pec.pesagem_desossa pd
  join quelt_ven.produto p on p.sequencial_produto = pd.sequencial_produto
  left join quelt_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada
 where pd.id_ordem_producao = :ID_ORDEM_PRODUCAO
 order by pd.numero desc nulls last, pd.id_pesagem_desossa desc
 limit 1$sql$)
ON CONFLICT (id_layout_exp) DO NOTHING;

INSERT INTO quelt_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES
    (9003001, 9003, 1, 0),
    (9003002, 9003, 2, 0),
    (9003003, 9003, 3, 0)
ON CONFLICT (id_layout_exp_registro) DO NOTHING;

INSERT INTO quelt_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho,
                                        conteudo, nome, elimina_espaco_vazio) VALUES
    (900300101, 9003001, 1, 'C', NULL, NULL, '^XA^CI28^PW812^LL406^FO30,25^A0N,34,34^FD', 'inicio', NULL),
    (900300102, 9003001, 2, 'V', NULL, NULL, 'DESCRICAO', 'descricao', '1'),
    (900300103, 9003001, 3, 'C', NULL, NULL, '^FS', 'fim descricao', NULL),
    (900300201, 9003002, 1, 'C', NULL, NULL, '^FO30,75^A0N,28,28^FDPesagem ', 'pesagem', NULL),
    (900300202, 9003002, 2, 'V', NULL, NULL, 'NUMERO', 'numero', NULL),
    (900300203, 9003002, 3, 'C', NULL, NULL, ' - ', 'separador', NULL),
    (900300204, 9003002, 4, 'V', 'FM99990D000', NULL, 'PESO', 'peso', NULL),
    (900300205, 9003002, 5, 'C', NULL, NULL, ' kg - ', 'unidade', NULL),
    (900300206, 9003002, 6, 'V', 'DD/MM/YYYY', NULL, 'DATA_PRODUCAO', 'producao', NULL),
    (900300207, 9003002, 7, 'C', NULL, NULL, '^FS', 'fim peso', NULL),
    (900300301, 9003003, 1, 'C', NULL, NULL, '^FO30,120^BY3^BCN,150,Y,N,N^FD', 'codigo barras', NULL),
    (900300302, 9003003, 2, 'V', NULL, NULL, 'NUMERO_CAIXA', 'numero caixa', NULL),
    (900300303, 9003003, 3, 'C', NULL, NULL, '^FS^FO660,25^XGR:LOGO.GRF,6,6^FS^PQ1^XZ', 'fim', NULL)
ON CONFLICT (id_layout_exp_campo) DO NOTHING;

-- A graphics package with the company logo, used by both layouts.
INSERT INTO quelt_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (9001, 'Logotipo e selo SIF')
ON CONFLICT (id_pacote_grf) DO NOTHING;
INSERT INTO quelt_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) VALUES
    (9001, 9001, 'LOGO.GRF', convert_to('~DGR:LOGO.GRF,00016,002,' || repeat('FF00', 8) || E'\r\n', 'UTF8')),
    (9002, 9001, 'SIF.GRF', convert_to('~DGR:SIF.GRF,00008,001,' || repeat('0F', 8) || E'\r\n', 'UTF8'))
ON CONFLICT (id_arquivos_grf) DO NOTHING;
INSERT INTO quelt_ven.layout_exp_grf (id_layout_exp, id_pacote_grf)
SELECT l, 9001 FROM (VALUES (9001), (9002), (9003)) v(l)
WHERE NOT EXISTS (SELECT 1 FROM quelt_ven.layout_exp_grf g WHERE g.id_layout_exp = v.l AND g.id_pacote_grf = 9001);
