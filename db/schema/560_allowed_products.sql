-- The products the weighing station admits for an order, by the plant's
-- configuration: the products of the plan's orders, the raw materials of the
-- order's family, the order's own product, products made of exactly one
-- product of the plan (when reclassifying is on) and the substitutes the
-- technical sheets of the plan's items allow. The station's product entry
-- and its lookup dialog both read it, so the rule lives in one place.
CREATE OR REPLACE FUNCTION quelt.produtos_permitidos(
    p_versao_controle_estoque bigint,
    p_utiliza_rendimento bigint,
    p_exige_materia_prima_op bigint,
    p_ordem_tem_familia bigint,      -- flags: 1 on, anything else off
    p_reclassifica bigint,
    p_permite_substituto bigint,
    p_id_tabela_pcp numeric,
    p_sequencial_produto numeric,
    p_id_familia numeric)
RETURNS SETOF quelt_ven.produto
LANGUAGE sql STABLE
AS $$
SELECT P.*
  FROM quelt_ven.produto P
  -- Each set once, as a flag of the row.
  CROSS JOIN LATERAL (SELECT
      EXISTS (SELECT 1 FROM quelt_pcp.ordem_producao OP
               WHERE OP.sequencial_produto = P.sequencial_produto AND OP.id_tabela_pcp = p_id_tabela_pcp) AS da_ordem,
      EXISTS (SELECT 1 FROM quelt_pcp.familia_materia_prima F
               WHERE F.id_familia = p_id_familia AND F.codigo_material = P.codigo_material) AS da_familia,
      P.sequencial_produto = p_sequencial_produto
        AND EXISTS (SELECT 1 FROM quelt_pcp.ordem_producao OP
                     WHERE OP.id_tabela_pcp = p_id_tabela_pcp
                       AND OP.sequencial_produto = P.sequencial_produto) AS produto_da_ordem,
      p_reclassifica = 1
        AND COALESCE(P.romaneio_composicao, 0) = 0
        AND (SELECT count(*) FROM quelt_ven.composicao C WHERE C.sequencial_produto = P.sequencial_produto) = 1
        AND EXISTS (SELECT 1 FROM quelt_ven.composicao C
                      JOIN quelt_pcp.ordem_producao OP ON OP.sequencial_produto = C.sequencial_produto_filho
                     WHERE C.sequencial_produto = P.sequencial_produto
                       AND OP.id_tabela_pcp = p_id_tabela_pcp) AS composto,
      p_permite_substituto = 1
        AND EXISTS (SELECT 1 FROM quelt_pcp.item_tabela_pcp IT
                      JOIN quelt_ven.produto PI ON PI.sequencial_produto = IT.sequencial_produto
                      JOIN quelt_pcp.ficha_tecnica_item FTI ON FTI.id_ficha_tecnica = PI.id_ficha_tecnica
                                                            AND FTI.alteracao_producao = 1
                      JOIN quelt_pcp.ficha_tecnica_item_sub FTS ON FTS.id_ficha_tecnica_item = FTI.id_ficha_tecnica_item
                      JOIN quelt_ven.produto MP ON MP.codigo_material = FTI.codigo_material
                     WHERE IT.id_tabela_pcp = p_id_tabela_pcp AND MP.sequencial_produto = p_sequencial_produto
                       AND FTS.codigo_material = P.codigo_material) AS substituto) S
 WHERE CASE
         WHEN p_versao_controle_estoque = 2 THEN S.da_ordem OR S.composto
         -- Yield control restricts to the family (and to the order's own
         -- product when the order's raw material is required).
         WHEN p_utiliza_rendimento = 1 AND p_ordem_tem_familia = 1 THEN
              (S.da_familia AND (p_exige_materia_prima_op <> 1 OR S.produto_da_ordem))
              OR S.composto
              OR (p_exige_materia_prima_op = 1 AND S.substituto)
         WHEN p_exige_materia_prima_op = 1 THEN
              S.produto_da_ordem OR S.composto OR (S.substituto AND S.da_familia)
         ELSE TRUE
       END
$$;
