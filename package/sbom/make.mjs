// Writes one CycloneDX 1.6 SBOM to standard output from the facts on standard input (JSON,
// made by package/release), and refuses to write one its strict schema would not accept.
//
// The facts: {type, name, version, licence, description, supplier, purl: {type, namespace,
// name, version, qualifiers}, sha256 (of the artifact), url (where it is served, optional),
// created (seconds since the epoch), files: [{name, sha256}], parts: [the same, for each
// image of an index]}.
import { readFileSync } from 'node:fs'
import { createRequire } from 'node:module'
import CDX from '@cyclonedx/cyclonedx-library'
import { PackageURL } from 'packageurl-js'

const { Enums, Models, Serialize, Validation } = CDX
const facts = JSON.parse(readFileSync(0, 'utf8'))

function purlOf (p) {
  return new PackageURL(p.type, p.namespace ?? undefined, p.name, p.version, p.qualifiers ?? undefined).toString()
}

function hashesOf (sha256) {
  const hashes = new Models.HashDictionary()
  hashes.set(Enums.HashAlgorithm['SHA-256'], sha256)
  return hashes
}

// The same artifact gives the same BOM: every reference is named, none made up at random.
function componentOf (f, ref) {
  const purl = purlOf(f.purl)
  const component = new Models.Component(Enums.ComponentType[f.type], f.name, {
    bomRef: ref ?? purl,
    version: f.version,
    description: f.description,
    purl,
    hashes: hashesOf(f.sha256),
    licenses: new Models.LicenseRepository([new Models.SpdxLicense(f.licence)])
  })
  if (f.supplier) component.supplier = new Models.OrganizationalEntity({ name: f.supplier })
  if (f.url) {
    component.externalReferences.add(new Models.ExternalReference(
      f.url, Enums.ExternalReferenceType.Distribution, { hashes: hashesOf(f.sha256) }))
  }
  for (const file of f.files ?? []) {
    component.components.add(new Models.Component(Enums.ComponentType.File, file.name, {
      bomRef: `${purl}#${file.name}`,
      hashes: hashesOf(file.sha256)
    }))
  }
  for (const part of f.parts ?? []) component.components.add(componentOf(part))
  return component
}

// A name-based UUID (version 5's layout) from the artifact's digest: one serial number per
// artifact, the same each time it is described.
function serialOf (sha256) {
  const h = sha256.slice(0, 32).split('')
  h[12] = '5'
  h[16] = ((parseInt(h[16], 16) & 0x3) | 0x8).toString(16)
  const s = h.join('')
  return `urn:uuid:${s.slice(0, 8)}-${s.slice(8, 12)}-${s.slice(12, 16)}-${s.slice(16, 20)}-${s.slice(20)}`
}

const main = componentOf(facts)
const bom = new Models.Bom({ serialNumber: serialOf(facts.sha256) })
bom.metadata.timestamp = new Date(facts.created * 1000)
bom.metadata.component = main
const library = createRequire(import.meta.url)('@cyclonedx/cyclonedx-library/package.json')
bom.metadata.tools.components.add(new Models.Component(Enums.ComponentType.Library, 'cyclonedx-library', {
  group: '@cyclonedx', version: library.version
}))
// The artifact's own parts, files and images alike, listed where scanners look for them.
for (const c of main.components) bom.components.add(c)
main.components.clear()

// CycloneDX 1.6, from the library's table of the versions it knows, found by what it holds.
const cdx = Object.values(CDX).find((m) => m?.Spec1dot6 !== undefined).Spec1dot6
const serializer = new Serialize.JsonSerializer(new Serialize.JSON.Normalize.Factory(cdx))
const json = serializer.serialize(bom, { sortLists: true, space: 2 })
const errors = await new Validation.JsonStrictValidator(cdx.version).validate(json)
if (errors !== null) {
  console.error(`make.mjs: the SBOM for ${facts.name} breaks the CycloneDX ${cdx.version} schema:`)
  for (const e of errors) console.error(`  ${e.instancePath || '/'}: ${e.message}`)
  process.exit(1)
}
process.stdout.write(json + '\n')
