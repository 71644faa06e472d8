-- The conservation audit of the deboning room's stock: one row for every
-- way the units, weighings, quarters and returns fail to add up, with the
-- ids involved. Read-only, so a plant's DBA or accountant may run it at any
-- time, also while stations work (it reads one snapshot). An empty result
-- is a clean audit. quelt-audit (tools/audit) runs it and prints it.
--
-- Rules (the `regra` column):
--   unit_consumed_twice      a unit consumed by weighings of more than one
--                            confirmation (the units of one box are one
--                            confirmation: same order, terminal and moment)
--   consumed_without_weighing  a unit consumed at the station (cancelled
--                            with a date) that no live weighing consumed and
--                            that is not the unit of a reversed quarter
--   movement_without_weighing  a ledger movement of a weighing that is gone
--                            (a reversal that left it)
--   weighing_unit_missing    a weighing that names a unit that does not exist
--   weighing_quarter_reversed  a live weighing whose own quarter is reversed
--   quarter_without_weighing a live quarter made at the station that no live
--                            weighing made or consumed
--   quarter_unit_missing     a quarter whose unit does not exist
--   quarter_unit_shared      a unit that is the unit of more than one live quarter
--   reversed_quarter_unit_live a quarter made at the station and reversed
--                            whose unit is still in stock
--   number_taken_twice       a weighing number used twice in one order
--   return_without_weighing  a return from a box that no live weighing consumed
--   return_exceeds_box       returns from a box weighing more than its weighings
--   return_unit_missing      a return whose new unit does not exist
--   rack_recorded_in_part    a hook rack with units consumed and units still live
--                            (a rack's box is never read alone)
--   pallet_recorded_in_part  a pallet (not taken apart) of which the stored
--                            pallet's recording weighed units (its weighings
--                            carry the reel's tare) while others of it are
--                            still live (a pallet's box may also be read alone)
-- `ids` lists the ids involved, the first one the row the rule is about.
CREATE OR REPLACE FUNCTION quelt.auditoria_estoque()
RETURNS TABLE (regra text, ids numeric[], detalhe text)
LANGUAGE sql STABLE AS $$
    SELECT 'unit_consumed_twice',
           le_id || array_agg(pd.id_pesagem_desossa ORDER BY pd.id_pesagem_desossa),
           'unit ' || le_id || ' consumed by weighings '
               || string_agg(pd.id_pesagem_desossa::text, ', ' ORDER BY pd.id_pesagem_desossa)
      FROM (SELECT p.id_lote_entrada AS le_id, p.* FROM quelt_pec.pesagem_desossa p
             WHERE p.id_lote_entrada IS NOT NULL) pd
     GROUP BY le_id
    HAVING count(DISTINCT (pd.id_ordem_producao, coalesce(pd.nome_terminal, ''), pd.data_movimento)) > 1
    UNION ALL
    SELECT 'consumed_without_weighing', ARRAY[le.id_lote_entrada],
           'unit ' || le.id_lote_entrada || ' (box ' || coalesce(le.numero_caixa, '') || ') is consumed but no weighing consumed it'
      FROM quelt_pcp.lote_entrada le
     WHERE le.cancelado = 1 AND le.data_cancelamento IS NOT NULL
       AND NOT EXISTS (SELECT 1 FROM quelt_pec.pesagem_desossa pd WHERE pd.id_lote_entrada = le.id_lote_entrada)
       AND NOT EXISTS (SELECT 1 FROM quelt_pcp.quarteio q
                        WHERE q.id_lote_entrada = le.id_lote_entrada AND q.data_estorno IS NOT NULL)
    UNION ALL
    SELECT 'movement_without_weighing', ARRAY[c.sequencial_conta_corrente, c.id_pesagem_desossa],
           'ledger movement ' || c.sequencial_conta_corrente || ' of weighing ' || c.id_pesagem_desossa
               || ', which is gone'
      FROM quelt_ven.conta_corrente_produto c
     WHERE c.id_pesagem_desossa IS NOT NULL
       AND NOT EXISTS (SELECT 1 FROM quelt_pec.pesagem_desossa pd WHERE pd.id_pesagem_desossa = c.id_pesagem_desossa)
    UNION ALL
    SELECT 'weighing_unit_missing', ARRAY[pd.id_pesagem_desossa, pd.id_lote_entrada],
           'weighing ' || pd.id_pesagem_desossa || ' names unit ' || pd.id_lote_entrada || ', which does not exist'
      FROM quelt_pec.pesagem_desossa pd
     WHERE pd.id_lote_entrada IS NOT NULL
       AND NOT EXISTS (SELECT 1 FROM quelt_pcp.lote_entrada le WHERE le.id_lote_entrada = pd.id_lote_entrada)
    UNION ALL
    SELECT 'weighing_quarter_reversed', ARRAY[pd.id_pesagem_desossa, q.id_quarteio],
           'weighing ' || pd.id_pesagem_desossa || ' made quarter ' || q.id_quarteio || ', which is reversed'
      FROM quelt_pec.pesagem_desossa pd
      JOIN quelt_pcp.quarteio q ON q.id_quarteio = pd.id_quarteio
     WHERE q.data_estorno IS NOT NULL
    UNION ALL
    SELECT 'quarter_without_weighing', ARRAY[q.id_quarteio] || q.id_lote_entrada,
           'quarter ' || q.id_quarteio || ' (unit ' || coalesce(q.id_lote_entrada::text, 'none')
               || ') has no weighing that made it'
      FROM quelt_pcp.quarteio q
     WHERE q.origem = 'D' AND q.data_estorno IS NULL
       AND NOT EXISTS (SELECT 1 FROM quelt_pec.pesagem_desossa pd WHERE pd.id_quarteio = q.id_quarteio)
       AND NOT EXISTS (SELECT 1 FROM quelt_pec.pesagem_desossa pd
                        WHERE pd.id_quarteio IS NULL AND pd.id_lote_entrada = q.id_lote_entrada)
    UNION ALL
    SELECT 'quarter_unit_missing', ARRAY[q.id_quarteio, q.id_lote_entrada],
           'quarter ' || q.id_quarteio || ' names unit ' || q.id_lote_entrada || ', which does not exist'
      FROM quelt_pcp.quarteio q
     WHERE q.id_lote_entrada IS NOT NULL
       AND NOT EXISTS (SELECT 1 FROM quelt_pcp.lote_entrada le WHERE le.id_lote_entrada = q.id_lote_entrada)
    UNION ALL
    SELECT 'quarter_unit_shared', q.id_lote_entrada || array_agg(q.id_quarteio ORDER BY q.id_quarteio),
           'unit ' || q.id_lote_entrada || ' is the unit of quarters '
               || string_agg(q.id_quarteio::text, ', ' ORDER BY q.id_quarteio)
      FROM quelt_pcp.quarteio q
     WHERE q.id_lote_entrada IS NOT NULL AND q.data_estorno IS NULL
     GROUP BY q.id_lote_entrada
    HAVING count(*) > 1
    UNION ALL
    SELECT 'reversed_quarter_unit_live', ARRAY[q.id_quarteio, q.id_lote_entrada],
           'quarter ' || q.id_quarteio || ' is reversed but its unit ' || q.id_lote_entrada || ' is in stock'
      FROM quelt_pcp.quarteio q
      JOIN quelt_pcp.lote_entrada le ON le.id_lote_entrada = q.id_lote_entrada
     WHERE q.origem = 'D' AND q.data_estorno IS NOT NULL
       AND coalesce(le.cancelado, 0) = 0 AND coalesce(le.expedido, 0) = 0
    UNION ALL
    SELECT 'number_taken_twice', pd.id_ordem_producao || array_agg(pd.id_pesagem_desossa ORDER BY pd.id_pesagem_desossa),
           'order ' || pd.id_ordem_producao || ' has number ' || pd.numero || ' on weighings '
               || string_agg(pd.id_pesagem_desossa::text, ', ' ORDER BY pd.id_pesagem_desossa)
      FROM quelt_pec.pesagem_desossa pd
     WHERE pd.numero IS NOT NULL
     GROUP BY pd.id_ordem_producao, pd.numero
    HAVING count(*) > 1
    UNION ALL
    SELECT 'return_without_weighing', ARRAY[r.id_entrada_desossa_retorno, r.id_lote_entrada_lido],
           'return ' || r.id_entrada_desossa_retorno || ' is from box unit ' || coalesce(r.id_lote_entrada_lido::text, 'none')
               || ', which no weighing of order ' || coalesce(r.id_ordem_producao::text, 'none') || ' consumed'
      FROM quelt_pec.entrada_desossa_retorno r
     WHERE NOT EXISTS (SELECT 1 FROM quelt_pec.pesagem_desossa pd
                        WHERE pd.id_lote_entrada = r.id_lote_entrada_lido AND pd.id_ordem_producao = r.id_ordem_producao)
    UNION ALL
    SELECT 'return_exceeds_box', r.id_lote_entrada_lido || array_agg(r.id_entrada_desossa_retorno ORDER BY r.id_entrada_desossa_retorno),
           'returns from unit ' || r.id_lote_entrada_lido || ' weigh ' || sum(r.peso_retorno) || ' kg, its weighings '
               || max(w.peso) || ' kg'
      FROM quelt_pec.entrada_desossa_retorno r
      JOIN (SELECT pd.id_lote_entrada, sum(pd.peso) AS peso FROM quelt_pec.pesagem_desossa pd
             WHERE pd.id_lote_entrada IS NOT NULL GROUP BY pd.id_lote_entrada) w ON w.id_lote_entrada = r.id_lote_entrada_lido
     GROUP BY r.id_lote_entrada_lido
    HAVING sum(r.peso_retorno) > max(w.peso)
    UNION ALL
    SELECT 'return_unit_missing', ARRAY[r.id_entrada_desossa_retorno, r.id_lote_entrada_retorno],
           'return ' || r.id_entrada_desossa_retorno || ' names new unit ' || coalesce(r.id_lote_entrada_retorno::text, 'none')
               || ', which does not exist'
      FROM quelt_pec.entrada_desossa_retorno r
     WHERE NOT EXISTS (SELECT 1 FROM quelt_pcp.lote_entrada le WHERE le.id_lote_entrada = r.id_lote_entrada_retorno)
    UNION ALL
    SELECT 'rack_recorded_in_part', le.id_gancheira || array_agg(le.id_lote_entrada ORDER BY le.id_lote_entrada),
           'hook rack ' || le.id_gancheira || ': units '
               || string_agg(le.id_lote_entrada::text || CASE WHEN w.id_lote_entrada IS NULL THEN ' live' ELSE ' weighed' END,
                             ', ' ORDER BY le.id_lote_entrada)
      FROM quelt_pcp.lote_entrada le
      LEFT JOIN (SELECT DISTINCT pd.id_lote_entrada FROM quelt_pec.pesagem_desossa pd) w
        ON w.id_lote_entrada = le.id_lote_entrada
     WHERE le.id_gancheira IS NOT NULL
       AND (w.id_lote_entrada IS NOT NULL OR (coalesce(le.cancelado, 0) = 0 AND coalesce(le.expedido, 0) = 0))
     GROUP BY le.id_gancheira
    HAVING count(w.id_lote_entrada) > 0 AND count(w.id_lote_entrada) < count(*)
    UNION ALL
    SELECT 'pallet_recorded_in_part', le.id_pallet || array_agg(le.id_lote_entrada ORDER BY le.id_lote_entrada),
           'pallet ' || le.id_pallet || ': units '
               || string_agg(le.id_lote_entrada::text || CASE WHEN w.id_lote_entrada IS NULL THEN ' live' ELSE ' weighed' END,
                             ', ' ORDER BY le.id_lote_entrada)
      FROM quelt_pcp.lote_entrada le
      LEFT JOIN (SELECT DISTINCT pd.id_lote_entrada FROM quelt_pec.pesagem_desossa pd) w
        ON w.id_lote_entrada = le.id_lote_entrada
     WHERE le.id_pallet IS NOT NULL
       AND (w.id_lote_entrada IS NOT NULL OR (coalesce(le.cancelado, 0) = 0 AND coalesce(le.expedido, 0) = 0))
     GROUP BY le.id_pallet
    HAVING count(w.id_lote_entrada) > 0 AND count(w.id_lote_entrada) < count(*)
       AND EXISTS (SELECT 1 FROM quelt_pec.pesagem_desossa pd
                     JOIN quelt_pcp.lote_entrada x ON x.id_lote_entrada = pd.id_lote_entrada
                    WHERE x.id_pallet = le.id_pallet AND pd.tara_media IS NOT NULL)
    ORDER BY 1, 2
$$;

